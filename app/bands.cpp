#include "app/bands.h"

#include "tables/explanations.h"
#include "tables/state.h"

namespace velmora {

int ElementBand(float p) {
    if (p >= 50.0f) return 1;
    if (p >= 30.0f) return 2;
    if (p >= 12.0f) return 3;
    return 4;
}

int ModalityBand(float p) {
    if (p >= 60.0f) return 1;
    if (p >= 44.0f) return 2;
    if (p >= 30.0f) return 3;
    return 0;
}

std::string ElementBandText(int element, float percent) {
    if (element < 1 || element > 4) return {};
    return kElementBandTexts[element][ElementBand(percent)];
}

std::string ModalityBandText(int modality, float percent) {
    if (modality < 1 || modality > 3) return {};
    int band = ModalityBand(percent);
    return band == 0 ? std::string() : std::string(kModalityBandTexts[modality][band]);
}

int ElementOfWord(const std::string& w) {
    if (w == "FIRE") return 1;
    if (w == "EARTH") return 2;
    if (w == "AIR") return 3;
    if (w == "WATER") return 4;
    return 0;
}

int ModalityOfWord(const std::string& w) {
    if (w == "CARDINAL") return 1;
    if (w == "FIXED") return 2;
    if (w == "MUTABLE") return 3;
    return 0;
}

float ElementPercent(int element) {
    switch (element) {
        case 1: return FirePercent;
        case 2: return EarthPercent;
        case 3: return AirPercent;
        case 4: return WaterPercent;
        default: return 0;
    }
}

float ModalityPercent(int modality) {
    switch (modality) {
        case 1: return CardinalPercent;
        case 2: return FixedPercent;
        case 3: return MutablePercent;
        default: return 0;
    }
}

}  // namespace velmora

namespace velmora {

const char* const kElementTooltips[5] = {
    "",
    "Fire indicates forward-looking enthusiasm and energy",
    "Earth indicates physicality, sensuality, stability and security",
    "Air indicates mentality, social values and communication",
    "Water indicates emotion, sensitivity and empathy"};

std::string ElementValueDefinition(int element) {
    if (element < 1 || element > 4) return {};
    return std::string(kElementTooltips[element]) + ".";
}

namespace {

std::string CapitalisedDefinition(int element) {
    static const char* const words[5] = {"", "FIRE", "EARTH", "AIR", "WATER"};
    std::string s = ElementValueDefinition(element);
    const std::size_t space = s.find(' ');
    return words[element] + s.substr(space);
}

}  // namespace

std::string ElementCaptionDefinitions() {
    return CapitalisedDefinition(1) + "\n\n" + CapitalisedDefinition(3) + "\n\n" +
           CapitalisedDefinition(2) + "\n\n  " + CapitalisedDefinition(4);
}

std::string ModalityCaptionDefinitions(bool fixedGivesStayingPower) {
    return std::string(kCardinalCaptionDefinition) + "\n" +
           (fixedGivesStayingPower ? kFixedCaptionDefinitionGives : kFixedCaptionDefinition) +
           "\n" + kMutableCaptionDefinition;
}

}  // namespace velmora
