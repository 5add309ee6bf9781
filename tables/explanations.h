// The explanation texts of the clickable results: band texts of the primary
// element and modality, the element and modality definitions and the general
// definitions. Compiled-in content; indexes follow the element order 1 Fire,
// 2 Earth, 3 Air, 4 Water and the modality order 1 Cardinal, 2 Fixed, 3 Mutable.
#pragma once

namespace velmora {

// [element 1..4][band 1..4]; band 1 is the strongest. Row 0 and column 0 empty.
extern const char* const kElementBandTexts[5][5];
// [modality 1..3][band 1..3]. Row 0 and column 0 empty.
extern const char* const kModalityBandTexts[4][4];

// Value form: "The Cardinal modality indicates ...", by modality 1..3.
extern const char* const kModalityValueDefinitions[4];
// Caption form, one sentence each: "CARDINAL indicates ...", "MUTABLE indicates ...".
extern const char* const kCardinalCaptionDefinition;
extern const char* const kMutableCaptionDefinition;
// The FIXED caption sentence in its two wordings.
extern const char* const kFixedCaptionDefinitionGives;  // ends "and gives staying power."
extern const char* const kFixedCaptionDefinition;       // ends "and staying power."

// Two paragraphs each, joined by an empty line.
extern const char* const kSunSignDefinition;
extern const char* const kAscendantDefinition;
extern const char* const kCautionaryMonthsDefinition;

// The two lines of the credits window that name the sources of the texts.
extern const char* const kCreditsBirthdaySource;
extern const char* const kCreditsSignSource;

}  // namespace velmora
