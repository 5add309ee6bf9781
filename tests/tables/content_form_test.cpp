#include <gtest/gtest.h>

#include <set>

#include "tables/explanations.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"
#include "tests/tables/text_form.h"

namespace velmora {
namespace {

using testing::HasOuterBlanks;
using testing::IsFullStopSentences;
using testing::Split;
using testing::StartsWith;

TEST(ContentForm, RulerDescriptions) {
    std::set<std::string> distinct;
    for (int p = 0; p <= 9; ++p) {
        const std::string t = kRulerDescriptions[p];
        EXPECT_GE(t.size(), 75u) << p;
        EXPECT_LE(t.size(), 177u) << p << ": " << t;
        EXPECT_TRUE(IsFullStopSentences(t, 2, 3)) << p << ": " << t;
        distinct.insert(t);
    }
    EXPECT_EQ(distinct.size(), 10u);
    EXPECT_TRUE(StartsWith(kRulerDescriptions[9], "Mars is a masculine planet"));
    // Each description names its planet in the first sentence.
    const char* planets[] = {"Pluto", "Sun", "Moon", "Jupiter", "Uranus",
                             "Mercury", "Venus", "Neptune", "Saturn", "Mars"};
    for (int p = 0; p <= 9; ++p)
        EXPECT_NE(Split(kRulerDescriptions[p], "  ")[0].find(planets[p]), std::string::npos) << p;
}

TEST(ContentForm, CardMeanings) {
    for (int k = 0; k <= 21; ++k) {
        const std::string t = kCardMeanings[k];
        EXPECT_GE(t.size(), 61u) << k;
        EXPECT_LE(t.size(), 165u) << k << ": " << t;
        EXPECT_FALSE(HasOuterBlanks(t)) << k;
        EXPECT_EQ(t.back(), '.') << k;
    }
}

TEST(ContentForm, BandTextsOpenAsFixedAndStayWithinLength) {
    const char* elementOpenings[5][5] = {
        {},
        {"", "With extreme emphasis on fire,", "With much fire,",
         "You do not have a great deal of fire.", "With almost no fire,"},
        {"", "With a lot of earth, there is an extremely strong influence",
         "With a lot of earth, you have a very practical attitude",
         "Not having a great deal of earth,", "There is virtually no earth"},
        {"", "With so much air,", "Having much air,", "Not having a great deal of air",
         "With very little air,"},
        {"", "With an extraordinarily strong emphasis on water,", "With a lot of water,",
         "Not having much water,", "With almost no water,"}};
    for (int e = 1; e <= 4; ++e) {
        for (int b = 1; b <= 4; ++b) {
            const std::string t = kElementBandTexts[e][b];
            EXPECT_TRUE(StartsWith(t, elementOpenings[e][b])) << e << "/" << b << ": " << t;
            EXPECT_GE(t.size(), 149u) << e << "/" << b;
            EXPECT_LE(t.size(), 432u) << e << "/" << b;
            EXPECT_TRUE(IsFullStopSentences(t, 1, 4)) << e << "/" << b << ": " << t;
        }
    }
    const char* modalityOpenings[4][4] = {
        {},
        {"", "A strong factor in your personality is your amazing dynamism.",
         "You have a very dynamic nature indeed,", "You have somewhat of a dynamic nature,"},
        {"", "One of your strongest characteristics is an extraordinary determination,",
         "You have a very determined nature", "You have a determined nature"},
        {"", "The strongest side of your character is an extraordinary flexibility,",
         "You are very adaptable,", "You are adaptable, with a natural curiosity;"}};
    for (int m = 1; m <= 3; ++m) {
        for (int b = 1; b <= 3; ++b) {
            const std::string t = kModalityBandTexts[m][b];
            EXPECT_TRUE(StartsWith(t, modalityOpenings[m][b])) << m << "/" << b << ": " << t;
            EXPECT_GE(t.size(), 173u) << m << "/" << b;
            EXPECT_LE(t.size(), 410u) << m << "/" << b;
            EXPECT_TRUE(IsFullStopSentences(t, 2, 4)) << m << "/" << b << ": " << t;
        }
    }
}

TEST(ContentForm, ModalityDefinitionsInTheirTwoForms) {
    const char* names[] = {"", "Cardinal", "Fixed", "Mutable"};
    for (int m = 1; m <= 3; ++m) {
        const std::string v = kModalityValueDefinitions[m];
        EXPECT_TRUE(StartsWith(v, std::string("The ") + names[m] + " modality indicates")) << v;
    }
    const std::string caption[] = {kCardinalCaptionDefinition, kFixedCaptionDefinitionGives,
                                   kFixedCaptionDefinition, kMutableCaptionDefinition};
    for (const std::string& c : caption) {
        EXPECT_GE(c.size(), 77u) << c;
        EXPECT_LE(c.size(), 146u) << c;
        EXPECT_EQ(c.back(), '.');
    }
    // The caption form says the same as the value form with the word in capitals.
    auto predicate = [](const std::string& s) { return s.substr(s.find(" indicates")); };
    EXPECT_TRUE(StartsWith(kCardinalCaptionDefinition, "CARDINAL indicates"));
    EXPECT_TRUE(StartsWith(kMutableCaptionDefinition, "MUTABLE indicates"));
    EXPECT_EQ(predicate(kCardinalCaptionDefinition), predicate(kModalityValueDefinitions[1]));
    EXPECT_EQ(predicate(kMutableCaptionDefinition), predicate(kModalityValueDefinitions[3]));
    const std::string gives = kFixedCaptionDefinitionGives, plain = kFixedCaptionDefinition;
    EXPECT_TRUE(StartsWith(gives, "FIXED indicates"));
    EXPECT_TRUE(gives.ends_with("and gives staying power."));
    EXPECT_TRUE(plain.ends_with("and staying power."));
    EXPECT_EQ(gives.substr(0, gives.size() - 24), plain.substr(0, plain.size() - 18));
}

TEST(ContentForm, GeneralDefinitionsHaveTwoParagraphs) {
    struct Definition {
        const char* text;
        const char* first;
        const char* second;
    };
    const Definition defs[] = {
        {kSunSignDefinition, "The Sun Sign is the sign which the Sun appears at the time of birth.",
         "The Sun Sign should, at the very least,"},
        {kAscendantDefinition,
         "The Ascendant (or Rising Sign) is the sign which appears on the Eastern horizon",
         "The Ascendant is in many ways just as important,"},
        {kCautionaryMonthsDefinition, "These are the months in which",
         "Achieving a state of serenity"}};
    for (const Definition& d : defs) {
        const std::vector<std::string> paragraphs = Split(d.text, "\n\n");
        ASSERT_EQ(paragraphs.size(), 2u) << d.text;
        EXPECT_TRUE(StartsWith(paragraphs[0], d.first)) << paragraphs[0];
        EXPECT_TRUE(StartsWith(paragraphs[1], d.second)) << paragraphs[1];
    }
    EXPECT_FALSE(std::string(kCreditsBirthdaySource).empty());
    EXPECT_FALSE(std::string(kCreditsSignSource).empty());
}

}  // namespace
}  // namespace velmora
