#include "tables/state.h"

namespace velmora {

std::uint8_t BirthDay = 0;
std::uint8_t BirthMonth = 0;
std::int16_t BirthYear = 0;
std::string BirthTimeText;
std::int16_t BirthHour = 0;
std::int16_t BirthMinute = 0;
DateTime BirthMomentLocal;
DateTime BirthMomentUT;

double SunLongitude = 0;
double SunSignValue = 0;
std::uint8_t SunSign = 0;
std::uint8_t SunRulerNumber = 0;

std::uint8_t AscSign = 0;
std::uint8_t MidheavenSign = 0;
double NorthNode = 0;
double NorthNodeValue = 0;
double SouthNode = 0;
double SouthNodeValue = 0;

std::array<std::int16_t, 11> PlanetSign{};
float FirePercent = 0;
float EarthPercent = 0;
float AirPercent = 0;
float WaterPercent = 0;
float CardinalPercent = 0;
float FixedPercent = 0;
float MutablePercent = 0;
std::string PrimaryElementText;
std::string PrimaryModalityText;

std::array<std::int64_t, kMaxNameWords + 1> NameSums{};
std::int16_t NameSumCount = 0;
std::int16_t NameRoot = 0;
std::int16_t NameCompound = 0;
std::int16_t BirthRoot = 0;
std::int16_t BirthCompound = 0;
std::uint8_t CardIndex = 0;
std::int16_t SunTypeIndex = 0;

double Pi = 0;
double DegToRad = 0;
std::string DegSign;
std::string StartSwitch;
std::string CompanyName;

SavedRows<std::array<std::string, 2>> SavedName;
SavedRows<std::string> SavedBirthDate;
SavedRows<std::string> SavedBirthTime;
std::array<std::uint8_t, kMaxSavedNames + 1> SavedZoneCode{};
std::array<std::uint8_t, kMaxSavedNames + 1> SavedLmtCode{};
std::array<std::uint8_t, kMaxSavedNames + 1> SavedLatitudeCode{};
std::int32_t SavedNameCount = 0;

std::string CurrentName;
std::string CurrentBirthDate;
std::string CurrentBirthTime;
std::int16_t CurrentTimeZone = 0;
std::int16_t CurrentLmtAdjust = 0;
std::int16_t CurrentLatitude = 0;

}  // namespace velmora
