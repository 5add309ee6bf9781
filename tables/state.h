// The shared reading state, the start-up constants, the saved-people arrays
// and the record in hand. Plain globals: every window and routine that needs
// one reads or writes it directly. Everything starts at 0 or empty.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/text/datetime.h"

namespace velmora {

// Birth data and birth moment, written when a date is accepted.
extern std::uint8_t BirthDay;     // 1..31, 0 until a date is accepted
extern std::uint8_t BirthMonth;   // 1..12
extern std::int16_t BirthYear;    // 1900..2099
extern std::string BirthTimeText; // the time as typed, trimmed; empty = no birth time
extern std::int16_t BirthHour;    // 0..24, the local-mean-time adjustment included
extern std::int16_t BirthMinute;  // 0..59
extern DateTime BirthMomentLocal;
extern DateTime BirthMomentUT;

// The Sun.
extern double SunLongitude;        // degrees
extern double SunSignValue;        // whole part = sign
extern std::uint8_t SunSign;       // 1..12
extern std::uint8_t SunRulerNumber;// planet number 0..9

// Chart points.
extern std::uint8_t AscSign;       // 1..12 while a calculation with a birth time runs, else 0
extern std::uint8_t MidheavenSign; // 1..12
extern double NorthNode;
extern double NorthNodeValue;      // NorthNode / 30 + 1
extern double SouthNode;
extern double SouthNodeValue;

// Planet signs by body index 1..10 (slot 0 unused) and the balance.
extern std::array<std::int16_t, 11> PlanetSign;
extern float FirePercent;
extern float EarthPercent;
extern float AirPercent;
extern float WaterPercent;
extern float CardinalPercent;
extern float FixedPercent;
extern float MutablePercent;
extern std::string PrimaryElementText;
extern std::string PrimaryModalityText;

// Numerology and card.
constexpr int kMaxNameWords = 50;
// Raw letter sums of the words, slots 1..NameSumCount. Wider than the other
// numbers: a name box without a length limit can hold a word whose sum passes
// 32767, and the name number must be the true one.
extern std::array<std::int64_t, kMaxNameWords + 1> NameSums;
extern std::int16_t NameSumCount;
extern std::int16_t NameRoot;
extern std::int16_t NameCompound;
extern std::int16_t BirthRoot;
extern std::int16_t BirthCompound;
extern std::uint8_t CardIndex;     // 0..21
extern std::int16_t SunTypeIndex;  // 1..48

// Set once by Main.
extern double Pi;
extern double DegToRad;
extern std::string DegSign;        // the ordinal indicator, code 0xBA
extern std::string StartSwitch;
extern std::string CompanyName;

// Saved people, rows 1..SavedNameCount (row 0 unused).
constexpr int kMaxSavedNames = 9000;

// Rows 0..kMaxSavedNames of texts; a row is made when it is first reached, so
// that start-up does not build 9000 empty rows of each before any is needed.
// An unwritten row reads empty; a row past the last is a fault and throws.
template <class T>
class SavedRows {
public:
    T& operator[](std::size_t row) {
        if (row > std::size_t(kMaxSavedNames)) throw std::out_of_range("saved-people row");
        if (row >= rows_.size()) rows_.resize(row + 1);
        return rows_[row];
    }

private:
    std::vector<T> rows_;
};

extern SavedRows<std::array<std::string, 2>> SavedName;  // name, row as text
extern SavedRows<std::string> SavedBirthDate;
extern SavedRows<std::string> SavedBirthTime;
extern std::array<std::uint8_t, kMaxSavedNames + 1> SavedZoneCode;
extern std::array<std::uint8_t, kMaxSavedNames + 1> SavedLmtCode;
extern std::array<std::uint8_t, kMaxSavedNames + 1> SavedLatitudeCode;
extern std::int32_t SavedNameCount;

// The record in hand: the person being saved, chosen or deleted.
extern std::string CurrentName;
extern std::string CurrentBirthDate;
extern std::string CurrentBirthTime;
extern std::int16_t CurrentTimeZone;
extern std::int16_t CurrentLmtAdjust;
extern std::int16_t CurrentLatitude;

}  // namespace velmora
