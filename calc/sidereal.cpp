#include "calc/sidereal.h"

#include <cmath>

#include "calc/day_number.h"
#include "calc/sun.h"
#include "tables/state.h"

namespace velmora {
namespace {

// The four sidereal times are read half a day on and 1.9170075 degrees back.
constexpr double kSiderealLag = 1.9170075;

double MeanSidereal(double Days) { return Days * 360.98564736629 + 280.46061837; }

double SiderealTimeFrom(double R) {
    const double x = R - kSiderealLag;
    return x < 0 ? WrapNegativeAngle(x) : ReduceAngle(x);
}

double SiderealDays(const DateTime& MomentUT, double ExtraSeconds) {
    return CalcDayNumber(MomentUT, ExtraSeconds) + 0.5;
}

// The mean obliquity of the ecliptic in degrees. The polynomial is used rather
// than a constant: it costs nothing and the correction stays right for any T.
double MeanObliquity(double T) {
    return 23.43929111 - 0.013004167 * T - 1.6389e-7 * T * T + 5.0361e-7 * T * T * T;
}

}  // namespace

double CalcSiderealAngle(double Days) { return ReduceAngle(MeanSidereal(Days)); }

double CalcSiderealAngleAt(double Days, double Longitude) {
    return ReduceAngle(MeanSidereal(Days) + Longitude);
}

Nutation CalcNutation(double T) {
    const double omega = ReduceAngle(125.04452 - 1934.136261 * T) * DegToRad;
    const double L = ReduceAngle(280.4665 + 36000.7698 * T) * DegToRad;
    const double Lm = ReduceAngle(218.3165 + 481267.8813 * T) * DegToRad;
    Nutation n;
    n.Longitude = -17.2 * std::sin(omega) - 1.32 * std::sin(2 * L) - 0.23 * std::sin(2 * Lm) +
                  0.21 * std::sin(2 * omega);
    n.Obliquity = 9.2 * std::cos(omega) + 0.57 * std::cos(2 * L) + 0.1 * std::cos(2 * Lm) -
                  0.09 * std::cos(2 * omega);
    return n;
}

double CalcNutationCorrection(double Days) {
    const double T = Days / 36525.0;
    const Nutation n = CalcNutation(T);
    const double trueObliquity = MeanObliquity(T) + n.Obliquity / 3600.0;
    return n.Longitude * std::cos(trueObliquity * DegToRad) / 3600.0;
}

double CalcApparentSiderealAngle(double Days) {
    return CalcSiderealAngle(Days) + CalcNutationCorrection(Days);
}

double CalcApparentSiderealAngleAt(double Days, double Longitude) {
    return CalcSiderealAngleAt(Days, Longitude) + CalcNutationCorrection(Days);
}

double CalcGMST(const DateTime& MomentUT, double ExtraSeconds) {
    return SiderealTimeFrom(CalcSiderealAngle(SiderealDays(MomentUT, ExtraSeconds)));
}

double CalcGAST(const DateTime& MomentUT, double ExtraSeconds) {
    return SiderealTimeFrom(CalcApparentSiderealAngle(SiderealDays(MomentUT, ExtraSeconds)));
}

double CalcLMST(const DateTime& MomentUT, double ExtraSeconds, double Longitude) {
    return SiderealTimeFrom(CalcSiderealAngleAt(SiderealDays(MomentUT, ExtraSeconds), Longitude));
}

double CalcLAST(const DateTime& MomentUT, double ExtraSeconds, double Longitude) {
    return SiderealTimeFrom(
        CalcApparentSiderealAngleAt(SiderealDays(MomentUT, ExtraSeconds), Longitude));
}

double CalcTimeOfDayAngle(const DateTime& Moment, double ExtraSeconds) {
    return 360.0 * (Moment.Hour / 24.0 + Moment.Minute / 24.0 / 60.0 +
                    (Moment.Second + ExtraSeconds) / 24.0 / 3600.0);
}

double CalcLMT(const DateTime& MomentUT, double ExtraSeconds, double Longitude) {
    return ReduceAngle(CalcTimeOfDayAngle(MomentUT, ExtraSeconds) + Longitude);
}

double CalcLAT(const DateTime& MomentUT, double ExtraSeconds, double Longitude) {
    const double c = CalcNutationCorrection(CalcDayNumber(MomentUT, ExtraSeconds));
    return ReduceAngle(CalcTimeOfDayAngle(MomentUT, ExtraSeconds) + Longitude + c);
}

double CalcSunMeanLongitude(const DateTime& MomentUT, double ExtraSeconds) {
    const double T = CalcDayNumber(MomentUT, ExtraSeconds) / 36525.0;
    return ReduceAngle(T * 36000.7698 + 280.4665);
}

double CalcMoonMeanLongitude(const DateTime& MomentUT, double ExtraSeconds) {
    const double T = CalcDayNumber(MomentUT, ExtraSeconds) / 36525.0;
    return ReduceAngle(T * 481267.8813 + 218.3165);
}

double CalcSunOverheadLongitude(const DateTime& MomentUT, double ExtraSeconds) {
    return ReduceAngle(360.0 - CalcGAST(MomentUT, ExtraSeconds) +
                       CalcSunMeanLongitude(MomentUT, ExtraSeconds));
}

double CalcMoonOverheadLongitude(const DateTime& MomentUT, double ExtraSeconds) {
    return ReduceAngle(360.0 - CalcGAST(MomentUT, ExtraSeconds) +
                       CalcMoonMeanLongitude(MomentUT, ExtraSeconds));
}

double CalcMidheaven(const DateTime& MomentUT, std::int16_t ZoneHours) {
    const double delta = CalcSeasonalDeclination(MomentUT, 0);
    // The meridian of the zone, a 16-bit product as the zone itself is 16-bit.
    const auto zoneMeridian = static_cast<std::int16_t>(ZoneHours * 15);
    const double theta = CalcLMST(MomentUT, 0, zoneMeridian);
    const double m = std::atan(std::tan(theta * DegToRad) / std::cos(delta * DegToRad)) / DegToRad;
    return NormalizeAngle(m + 175.0);
}

double CalcNorthNode(const DateTime& MomentUT) {
    // One turn backwards in 6792 days from 125.06666667 degrees.
    return NormalizeAngle(125.06666667 - (CalcDayNumber(MomentUT, 0) + 0.5) / 6792.0 * 360.0);
}

}  // namespace velmora
