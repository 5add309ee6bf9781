#include "calc/day_number.h"

#include <cmath>

namespace velmora {

double CalcDayNumber(const DateTime& Moment, double ExtraSeconds) {
    const std::int32_t Y = Moment.Year;
    const std::int32_t M = Moment.Month;
    const std::int32_t D = Moment.Day;
    const std::int32_t H = Moment.Hour;
    const std::int32_t Mi = Moment.Minute;
    const std::int32_t S = Moment.Second;

    const double A = static_cast<double>(367 * Y);
    const double B = std::floor(7.0 * (Y + std::floor(static_cast<double>(M + 9) / 12.0)) / 4.0);
    const double C = std::floor(static_cast<double>(275 * M) / 9.0);
    // The calendar part is summed first, then the time of day is added to it.
    const double calendar = A - B + C + D - 730531.5;
    const double clock = (H + Mi / 60.0 + (S + ExtraSeconds) / 3600.0) / 24.0;
    return calendar + clock;
}

DateTime ConvertToUniversalTime(const DateTime& LocalTime, std::int16_t ZoneHours) {
    return LocalTime.AddHours(-static_cast<int>(ZoneHours));
}

double CalcSignValue(double Longitude) { return Longitude / 30.0 + 1.0 - 1E-15; }

double ReduceAngle(double Angle) { return Angle - std::floor(Angle / 360.0) * 360.0; }

double WrapNegativeAngle(double Angle) {
    return Angle - std::trunc(Angle / 360.0) * 360.0 + 360.0;
}

double NormalizeAngle(double Angle) {
    return Angle > 0 ? ReduceAngle(Angle) : WrapNegativeAngle(Angle);
}

}  // namespace velmora
