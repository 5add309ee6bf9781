#include "calc/sun.h"

#include <cmath>

#include "calc/day_number.h"
#include "tables/state.h"

namespace velmora {

double EquinoxT = 0;
double TropicalYear = 0;

namespace {

// The Sun model runs on the mean calendar year, not on the tropical year.
constexpr double kModelYear = 365.2425;

// The equinoxes of 2000 that every other year is counted from.
constexpr DateTime kMarchEquinox2000{2000, 3, 20, 7, 35, 0};
constexpr DateTime kSeptemberEquinox2000{2000, 9, 22, 17, 27, 0};

// Half a day one way or the other, then ten minutes back; the equinoxes and
// the season sine take the same shifts so that they cancel in a difference.
double ShiftDay(double d, std::int32_t year) {
    if (year > 2000) {
        d = d - 0.5;
    } else {
        d = d + 0.5;
    }
    return d - 10.0 / 60.0 / 24.0;
}

double EquinoxOf(const DateTime& reference, std::int32_t Year, double ExtraSeconds) {
    const double d0 = ShiftDay(CalcDayNumber(reference, ExtraSeconds), Year);
    EquinoxT = d0 / 36525.0;
    TropicalYear = 365.2421896698 - 6.15359E-6 * EquinoxT - 7.29E-10 * std::pow(EquinoxT, 2.0) +
                   2.64E-10 * std::pow(EquinoxT, 3.0);
    return d0 + static_cast<double>(Year - 2000) * TropicalYear;
}

// The Sun's angle from the March equinox of the year of t, in [0, 360).
double AngleFromMarchEquinox(const DateTime& t) {
    const double E = CalcMarchEquinox(t.Year, 0);
    const double e = E - std::floor(E / kModelYear) * kModelYear;
    const double d = CalcDayNumber(t, 0) + 0.5;
    const double s = d - std::floor(d / kModelYear) * kModelYear;
    double a = (s - e) / kModelYear * 360.0;
    // Before the March equinox of its year: measured from one model year earlier.
    if (a < 0) a = a + 360.0;
    return a;
}

}  // namespace

double CalcMarchEquinox(std::int32_t Year, double ExtraSeconds) {
    return EquinoxOf(kMarchEquinox2000, Year, ExtraSeconds);
}

double CalcSeptemberEquinox(std::int32_t Year, double ExtraSeconds) {
    return EquinoxOf(kSeptemberEquinox2000, Year, ExtraSeconds);
}

double CalcSeasonSine(const DateTime& Moment, double ExtraSeconds) {
    const std::int32_t Y = Moment.Year;
    const double d = ShiftDay(CalcDayNumber(Moment, ExtraSeconds), Y);
    const double E = CalcSeptemberEquinox(Y, ExtraSeconds);
    return 100.0 * std::sin((d - E) / TropicalYear * 360.0 * DegToRad);
}

double CalcSeasonalDeclination(const DateTime& Moment, double ExtraSeconds) {
    return CalcSeasonSine(Moment, ExtraSeconds) / 100.0 * 23.5;
}

double CalcSunLongitude(const DateTime& MomentUT) {
    // The model is read 44 hours before the moment, which keeps the Sun just
    // short of Aries at the reference equinox.
    const DateTime t = MomentUT.AddHours(-44);
    return NormalizeAngle(AngleFromMarchEquinox(t));
}

double CalcAscendant(const DateTime& Moment, double Latitude) {
    double a = AngleFromMarchEquinox(Moment);
    a = a - 90.0;
    a = a + 360.0 * (Moment.Hour / 24.0) + 360.0 * (Moment.Minute / 1440.0);
    const double scale = std::fabs(Latitude / 75.0) + 0.05;
    a = scale * CalcSeasonalDeclination(Moment, 0) * 3.08297872340425 + a;
    return NormalizeAngle(a);
}

}  // namespace velmora
