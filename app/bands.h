// The band texts of the element and modality balance, chosen by percentage
// in single precision: elements at 50, 30 and 12 percent, modalities at 60,
// 44 and 30 percent.
#pragma once

#include <string>

namespace velmora {

// Band 1..4 for an element percentage.
int ElementBand(float percent);
// Band 1..3 for a modality percentage, 0 below 30 percent.
int ModalityBand(float percent);

// element 1 Fire .. 4 Water; modality 1 Cardinal .. 3 Mutable. The empty
// text when no band applies.
std::string ElementBandText(int element, float percent);
std::string ModalityBandText(int modality, float percent);

// 1..4 for "FIRE", "EARTH", "AIR", "WATER"; 0 for any other word.
int ElementOfWord(const std::string& word);
// 1..3 for "CARDINAL", "FIXED", "MUTABLE"; 0 otherwise.
int ModalityOfWord(const std::string& word);

// The reading's percentage of an element or modality index.
float ElementPercent(int element);
float ModalityPercent(int modality);

}  // namespace velmora

namespace velmora {

// The element definitions: the tooltips of the element captions, which are
// also the sentences of the explanations (with a full stop).
extern const char* const kElementTooltips[5];
// "Fire indicates ..." (value form), by element 1..4.
std::string ElementValueDefinition(int element);
// The four definitions with the element's word in capitals, in the order
// FIRE, AIR, EARTH, WATER, an empty line between them.
std::string ElementCaptionDefinitions();
// The three modality definitions with the modality's word in capitals, one
// line each; the FIXED sentence in one of its two wordings.
std::string ModalityCaptionDefinitions(bool fixedGivesStayingPower);

}  // namespace velmora
