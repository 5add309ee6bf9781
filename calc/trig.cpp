#include "calc/trig.h"

#include <algorithm>
#include <cmath>

#include "tables/state.h"

namespace velmora {
namespace {

constexpr double kNearZero = 1E-21;

// The bearing from the first point to the second, degrees.
double Bearing(double X1, double Y1, double X2, double Y2, double slope) {
    return std::atan(1.0 / slope) / DegToRad + CalcQuadrantOffset(X1, Y1, X2, Y2);
}

SegmentCrossing CrossLines(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                           double X4, double Y4) {
    const double m1 = CalcLineSlope(X1, Y1, X2, Y2);
    const double m2 = CalcLineSlope(X3, Y3, X4, Y4);
    const double c1 = Y1 - m1 * X1;
    const double c2 = Y3 - m2 * X3;
    double den = m2 - m1;
    if (den == 0) den = kNearZero;  // parallel: the crossing lands far outside every range
    return {(c1 - c2) * (1.0 / den), (m2 * c1 - m1 * c2) * (1.0 / den)};
}

bool Within(double v, double a, double b) { return std::min(a, b) <= v && v <= std::max(a, b); }

}  // namespace

double CalcLineSlope(double X1, double Y1, double X2, double Y2) {
    const double dx = X1 - X2;
    double m = dx != 0 ? (Y1 - Y2) / dx : (Y1 - Y2) / kNearZero;
    if (m == 0) m = kNearZero;
    return m;
}

double CalcLineYAtX(double X, double Slope, double YIntercept) { return X * Slope + YIntercept; }

double CalcLineXAtY(double Y, double Slope, double XIntercept) {
    return (1.0 / Slope) * Y + XIntercept;
}

double CalcLineXIntercept(double X, double Y, double Slope) { return X - (1.0 / Slope) * Y; }

double CalcLineYIntercept(double X, double Y, double Slope) { return Y - X * Slope; }

double CalcPointDistance(double X1, double Y1, double X2, double Y2) {
    const double dy = std::fabs(Y2 - Y1);
    const double dx = std::fabs(X2 - X1);
    return std::sqrt(dy * dy + dx * dx);
}

double CalcQuadrantOffset(double X1, double Y1, double X2, double Y2) {
    const double dx = X1 - X2;
    const double dy = Y1 - Y2;
    double q = 0;
    if (dx < 0 && dy > 0) q = 180;
    if (dx > 0 && dy > 0) q = 180;
    if (dx > 0 && dy < 0) q = 360;
    return q;
}

double ExtendLineX(double X1, double Y1, double X2, double Y2, double Distance) {
    const double m = CalcLineSlope(X1, Y1, X2, Y2);
    const double c = CalcLineXIntercept(X1, Y1, m);
    const double b = Bearing(X1, Y1, X2, Y2, m);
    const double Yn = std::cos(b * DegToRad) * Distance + Y2;
    return CalcLineXAtY(Yn, m, c);
}

double ExtendLineY(double X1, double Y1, double X2, double Y2, double Distance) {
    const double m = CalcLineSlope(X1, Y1, X2, Y2);
    const double c = CalcLineYIntercept(X1, Y1, m);
    const double b = Bearing(X1, Y1, X2, Y2, m);
    const double Xn = std::sin(b * DegToRad) * Distance + X2;
    return CalcLineYAtX(Xn, m, c);
}

SegmentCrossing IntersectSegments(double X1, double Y1, double X2, double Y2, double X3,
                                  double Y3, double X4, double Y4) {
    const SegmentCrossing c = CrossLines(X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    return {Within(c.X, X1, X2) && Within(c.X, X3, X4) ? c.X : 0,
            Within(c.Y, Y1, Y2) && Within(c.Y, Y3, Y4) ? c.Y : 0};
}

double IntersectSegmentsX(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                          double X4, double Y4) {
    return IntersectSegments(X1, Y1, X2, Y2, X3, Y3, X4, Y4).X;
}

double IntersectSegmentsY(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                          double X4, double Y4) {
    return IntersectSegments(X1, Y1, X2, Y2, X3, Y3, X4, Y4).Y;
}

}  // namespace velmora
