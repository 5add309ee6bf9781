#include "calc/sign_finder.h"

#include <cmath>

#include "calc/solar_system.h"
#include "calc/trig.h"
#include "tables/state.h"

namespace velmora {

std::array<EdgeRecord, 13> ZodiacEdge{};
double SightFromX = 0;
double SightFromY = 0;
double SightToX = 0;
double SightToY = 0;

namespace {

// Far beyond every orbit, so a sight segment always leaves the polygon.
constexpr double kSightDistance = 1500000;
// A far point this far off can only come from a nearly axis-parallel line.
constexpr double kFarPointBound = 1E7;

double SignOf(double v) { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }

// The sign position of the body (Xb, Yb) seen from the Earth at (Xe, Ye).
double SignPositionOf(double Xe, double Ye, double Xb, double Yb) {
    ExtendSightLine(Xe, Ye, Xb, Yb, kSightDistance);
    return FindSightLineSign();
}

}  // namespace

double FindSightLineSign() {
    for (int j = 1; j <= 12; ++j) {
        const EdgeRecord& e = ZodiacEdge[j];
        const SegmentCrossing h =
            IntersectSegments(SightFromX, SightFromY, SightToX, SightToY, e.X1, e.Y1, e.X2, e.Y2);
        // A 0 from either stands for no crossing, so an axis crossing is lost.
        if (h.X != 0 && h.Y != 0) {
            const double d = CalcPointDistance(e.X2, e.Y2, h.X, h.Y);
            const double L = CalcPointDistance(e.X1, e.Y1, e.X2, e.Y2);
            return (13 - j) + d / L;
        }
    }
    return 0;
}

void BuildZodiacEdges(double Radius) {
    const double a0 = 81.667;
    double px = Radius * std::sin(a0 * DegToRad);
    double py = Radius * std::cos(a0 * DegToRad);
    int j = 1;
    for (int t = 30; t <= 360; t += 30, ++j) {
        const double cx = Radius * std::sin((a0 + t) * DegToRad);
        const double cy = Radius * std::cos((a0 + t) * DegToRad);
        ZodiacEdge[j] = {px, py, cx, cy};
        px = cx;
        py = cy;
    }
}

void ExtendSightLine(double X1, double Y1, double X2, double Y2, double Distance) {
    SightFromX = X2;
    SightFromY = Y2;
    SightToX = ExtendLineX(X1, Y1, X2, Y2, Distance);
    if (SightToX - X2 > kFarPointBound || SightToX - X2 < -kFarPointBound) {
        SightToX = SignOf(X2 - X1) * Distance + X2;
    }
    SightToY = ExtendLineY(X1, Y1, X2, Y2, Distance);
    if (SightToY - Y2 > kFarPointBound || SightToY - Y2 < -kFarPointBound) {
        SightToY = SignOf(Y2 - Y1) * Distance + Y2;
    }
}

double CalcPlanetSignPosition(std::int16_t Index, double Days) {
    const double Xe = CalcPlanetX(0, Days);
    const double Ye = CalcPlanetY(0, Days);
    const double Xb = CalcPlanetX(Index, Days);
    const double Yb = CalcPlanetY(Index, Days);
    return SignPositionOf(Xe, Ye, Xb, Yb);
}

double CalcMoonSignPosition(double Days) {
    const double Xe = CalcPlanetX(0, Days);
    const double Ye = CalcPlanetY(0, Days);
    const double Xb = CalcMoonX(Days);
    const double Yb = CalcMoonY(Days);
    return SignPositionOf(Xe, Ye, Xb, Yb);
}

double CalcSunSignPosition(double Days) {
    const double Xe = CalcPlanetX(0, Days);
    const double Ye = CalcPlanetY(0, Days);
    return SignPositionOf(Xe, Ye, 0, 0);
}

}  // namespace velmora
