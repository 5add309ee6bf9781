// The time and angle base of the core: day numbers from J2000.0, the shift to
// universal time, sign values and the three ways of bringing an angle into one turn.
#pragma once

#include <cstdint>

#include "platform/text/datetime.h"

namespace velmora {

// Days since 2000-01-01 12:00. Every fourth year counts as a leap year, so the
// count is true only from 1900-03-01 to 2100-02-28.
double CalcDayNumber(const DateTime& Moment, double ExtraSeconds);

// Local time moved back by the zone (hours east of Greenwich).
DateTime ConvertToUniversalTime(const DateTime& LocalTime, std::int16_t ZoneHours);

// Longitude / 30 + 1, nudged down so that a cusp counts to the earlier sign.
double CalcSignValue(double Longitude);

// Into [0, 360).
double ReduceAngle(double Angle);
// For angles of 0 or below: into (0, 360].
double WrapNegativeAngle(double Angle);
// ReduceAngle above 0, WrapNegativeAngle otherwise: 0 gives 360, 360 gives 0.
double NormalizeAngle(double Angle);

}  // namespace velmora
