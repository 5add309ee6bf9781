// The Sun's yearly motion: the equinoxes carried from 2000 to any year, the
// seasonal declination, the Sun's longitude and the Ascendant built on them.
#pragma once

#include <cstdint>

#include "platform/text/datetime.h"

namespace velmora {

// Scratch values of the last equinox computation: its time argument in Julian
// centuries from J2000.0 and the tropical year in days at that time.
extern double EquinoxT;
extern double TropicalYear;

// Day numbers of the equinoxes of Year; both set EquinoxT and TropicalYear.
double CalcMarchEquinox(std::int32_t Year, double ExtraSeconds);
double CalcSeptemberEquinox(std::int32_t Year, double ExtraSeconds);

// 100 x the sine of the Sun's angle since the September equinox: [-100, 100].
double CalcSeasonSine(const DateTime& Moment, double ExtraSeconds);
// The season sine scaled to +-23.5 degrees.
double CalcSeasonalDeclination(const DateTime& Moment, double ExtraSeconds);

// The Sun's ecliptic longitude in (0, 360] degrees.
double CalcSunLongitude(const DateTime& MomentUT);

// The Ascendant's longitude in degrees; Latitude north positive.
double CalcAscendant(const DateTime& Moment, double Latitude);

}  // namespace velmora
