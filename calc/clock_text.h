// Texts of the clock window: angles and times as H:MM:SS, longitudes as
// degrees and minutes (and seconds) east or west, and the sub-second time.
#pragma once

#include <string>

#include "platform/text/datetime.h"

namespace velmora {

// The observer's longitude of the clock window, degrees east.
extern double ObserverLongitude;

// An angle at 15 degrees an hour as H:MM:SS, every part truncated; the hours
// are not reduced (360 gives 24:00:00).
std::string FormatAngleAsClock(double Angle);
// The time of day of Moment as H:MM:SS.
std::string FormatTimeAsClock(const DateTime& Moment);

// A longitude east in [0, 360] as degrees and minutes ("19º18'E") or degrees,
// minutes and seconds ("19º18'00\"E"); one above 180 is shown as 360 minus it,
// west, and the caller's variable is rewritten to the value shown.
std::string FormatLongitudeDM(double& Longitude);
std::string FormatLongitudeDMS(double& Longitude);

// The fraction of the current second, [0, 1), read from the single-precision
// seconds since local midnight.
double GetTimerFraction();
// The same fraction for a given timer reading.
double TimerFractionOf(float Seconds);
// This machine's seconds since local midnight, single precision.
float SecondsSinceMidnight();

}  // namespace velmora
