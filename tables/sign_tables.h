// The twelve signs (keys 1..12, entry 0 empty) and the ten planet numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

extern std::array<std::string, 13> SignName;
extern std::array<std::string, 13> SignElement;
extern std::array<std::int16_t, 13> SignElementIndex;   // 1 Fire, 2 Earth, 3 Air, 4 Water
extern std::array<std::string, 13> SignModality;
extern std::array<std::int16_t, 13> SignModalityIndex;  // 1 Cardinal, 2 Fixed, 3 Mutable
extern std::array<std::string, 13> SignRuler;
extern std::array<std::uint8_t, 13> SignRulerNumber;    // planet number 0..9
extern std::array<std::string, 13> SignRulerText;
extern std::array<std::string, 13> SignGems;
extern std::array<std::string, 13> SignHerbs;
extern std::array<std::string, 13> SignColours;
extern std::array<std::string, 10> PlanetKeywords;      // by planet number, 0 = Pluto

void FillSignNames();
void FillSignElements();
void FillSignElementIndex();
void FillSignModalities();
void FillSignModalityIndex();
void FillSignRulerTables();
void FillSignRulerNumbers();
void FillSignGems();
void FillSignHerbs();
void FillSignColours();
void FillPlanetKeywords();

// The descriptions of the ten ruling planets, by planet number (0 Pluto ..
// 9 Mars): compiled-in content, read by FillSignRulerTables.
extern const char* const kRulerDescriptions[10];

}  // namespace velmora
