// Sidereal angles and times, the clock time of day as an angle, the mean
// longitudes of the Sun and the Moon and their meridians, the Midheaven and the
// mean lunar north node. Angles in degrees, longitudes east positive.
#pragma once

#include <cstdint>

#include "platform/text/datetime.h"

namespace velmora {

// Mean sidereal angle at Greenwich, or at Longitude, for a day argument; [0, 360).
double CalcSiderealAngle(double Days);
double CalcSiderealAngleAt(double Days, double Longitude);
// The same plus the nutation correction, not reduced again.
double CalcApparentSiderealAngle(double Days);
double CalcApparentSiderealAngleAt(double Days, double Longitude);

// Nutation in longitude and in obliquity, arc seconds, at T Julian centuries.
struct Nutation {
    double Longitude;
    double Obliquity;
};
Nutation CalcNutation(double T);
// The correction of the sidereal angle for nutation, degrees, for a day argument.
double CalcNutationCorrection(double Days);

// Sidereal times as angles, [0, 360).
double CalcGMST(const DateTime& MomentUT, double ExtraSeconds);
double CalcGAST(const DateTime& MomentUT, double ExtraSeconds);
double CalcLMST(const DateTime& MomentUT, double ExtraSeconds, double Longitude);
double CalcLAST(const DateTime& MomentUT, double ExtraSeconds, double Longitude);

// The clock time of Moment as an angle, 15 degrees an hour.
double CalcTimeOfDayAngle(const DateTime& Moment, double ExtraSeconds);
// Local mean and local apparent time as angles, [0, 360).
double CalcLMT(const DateTime& MomentUT, double ExtraSeconds, double Longitude);
double CalcLAT(const DateTime& MomentUT, double ExtraSeconds, double Longitude);

// Mean longitudes, [0, 360).
double CalcSunMeanLongitude(const DateTime& MomentUT, double ExtraSeconds);
double CalcMoonMeanLongitude(const DateTime& MomentUT, double ExtraSeconds);
// Longitudes of the meridians over which the Sun and the Moon stand, [0, 360).
double CalcSunOverheadLongitude(const DateTime& MomentUT, double ExtraSeconds);
double CalcMoonOverheadLongitude(const DateTime& MomentUT, double ExtraSeconds);

// The Midheaven's longitude, always in (85, 265).
double CalcMidheaven(const DateTime& MomentUT, std::int16_t ZoneHours);
// The mean north node's longitude, in [0, 360] (an exact 0 comes back as 360).
double CalcNorthNode(const DateTime& MomentUT);

}  // namespace velmora
