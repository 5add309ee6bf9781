// Month lengths, letter values, the birth numbers' herbs, foods and months,
// the decan numerals, the 48 Sun periods and the 22 major arcana cards.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

extern std::array<std::uint8_t, 13> DaysInMonth;    // 1..12; February holds 29
extern std::array<std::uint8_t, 27> LetterValues;   // A = 1 .. Z = 26
extern std::array<std::string, 10> NumberHerbs;     // birth number 1..9
extern std::array<std::string, 10> NumberFoods;
extern std::array<std::string, 10> NumberMonths;
extern std::array<std::string, 4> DecanNumeral;     // 1..3
extern std::array<std::string, 49> SunTypeName;     // Sun period 1..48
extern std::array<std::string, 49> SunTypeFile;
extern std::array<std::string, 22> CardName;        // card 0..21
extern std::array<std::string, 23> CardText;        // card 0..21; 22 stays empty

void FillDaysInMonth();
void FillLetterValues();
void FillNumberHerbs();
void FillNumberFoods();
void FillNumberMonths();
void FillDecanNumerals();
void FillSunTypes();
void FillCardNames();
void FillCardTexts();

// The meanings of the 22 cards: compiled-in content, read by FillCardTexts.
extern const char* const kCardMeanings[22];

}  // namespace velmora
