#include <gtest/gtest.h>

#include <set>

#include "tables/fill_tables.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"

namespace velmora {
namespace {

class ReferenceTables : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FillAllTables(); }
};

TEST_F(ReferenceTables, EntryZeroOfThePerSignTablesStaysEmpty) {
    EXPECT_EQ(SignName[0], "");
    EXPECT_EQ(SignRuler[0], "");
    EXPECT_EQ(SignRulerText[0], "");
    EXPECT_EQ(SignRulerNumber[0], 0);
    EXPECT_EQ(SignElementIndex[0], 0);
    EXPECT_EQ(SignModalityIndex[0], 0);
    EXPECT_EQ(PlanetKeywords[0], "Ambition, Inspiration");
}

TEST_F(ReferenceTables, SignsFollowTheElementAndModalityCycles) {
    const char* elements[] = {"", "Fire", "Earth", "Air", "Water"};
    const char* modalities[] = {"", "Cardinal", "Fixed", "Mutable"};
    for (int k = 1; k <= 12; ++k) {
        EXPECT_EQ(SignElementIndex[k], (k - 1) % 4 + 1) << k;
        EXPECT_EQ(SignModalityIndex[k], (k - 1) % 3 + 1) << k;
        EXPECT_EQ(SignElement[k], elements[SignElementIndex[k]]) << k;
        EXPECT_EQ(SignModality[k], modalities[SignModalityIndex[k]]) << k;
    }
    EXPECT_EQ(SignName[1], "Aries");
    EXPECT_EQ(SignName[9], "Sagittarius");
    EXPECT_EQ(SignName[12], "Pisces");
}

TEST_F(ReferenceTables, RulersAndTheirPlanetNumbers) {
    const char* names[10] = {"Pluto",  "The Sun", "The Moon", "Jupiter", "Uranus",
                             "Mercury", "Venus",  "Neptune",  "Saturn",  "Mars"};
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(SignRuler[k], names[SignRulerNumber[k]]) << k;
    EXPECT_EQ(SignRulerNumber[8], 0);
    EXPECT_EQ(SignRuler[4], "The Moon");
    EXPECT_EQ(SignRuler[5], "The Sun");
    EXPECT_EQ(SignRulerText[2], SignRulerText[7]);
    EXPECT_EQ(SignRulerText[3], SignRulerText[6]);
    std::set<std::string> distinct(SignRulerText.begin() + 1, SignRulerText.end());
    EXPECT_EQ(distinct.size(), 10u);
    EXPECT_EQ(SignRulerText[1].rfind("Mars is a masculine planet", 0), 0u);
}

TEST_F(ReferenceTables, SignAttributesAsGiven) {
    EXPECT_EQ(SignGems[4], "Moonstone / Pearls");
    EXPECT_EQ(SignHerbs[9], "Sage and Chervil");
    EXPECT_EQ(SignColours[9],
              "Autumn colours: yellow, bright orange, rust, turquoise, somtimes purple");
    EXPECT_EQ(PlanetKeywords[9], "Spiritual & Mental Achievement");
}

TEST_F(ReferenceTables, CalendarAndLetters) {
    EXPECT_EQ(DaysInMonth[0], 0);
    EXPECT_EQ(DaysInMonth[2], 29);
    int total = 0;
    for (int m = 1; m <= 12; ++m) total += DaysInMonth[m];
    EXPECT_EQ(total, 366);
    EXPECT_EQ(LetterValues[0], 0);
    EXPECT_EQ(LetterValues[6], 8);   // F
    EXPECT_EQ(LetterValues[16], 8);  // P
    EXPECT_EQ(LetterValues[15], 7);  // O
    EXPECT_EQ(LetterValues[26], 7);  // Z
    for (int k = 1; k <= 26; ++k) {
        EXPECT_GE(LetterValues[k], 1);
        EXPECT_LE(LetterValues[k], 8);
    }
}

TEST_F(ReferenceTables, BirthNumberTexts) {
    EXPECT_EQ(NumberFoods[4], "Spinach");
    EXPECT_EQ(NumberMonths[3], "December, February, June, September");
    for (int k = 1; k <= 9; ++k) {
        EXPECT_FALSE(NumberHerbs[k].empty());
        EXPECT_FALSE(NumberFoods[k].empty());
        EXPECT_FALSE(NumberMonths[k].empty());
    }
    EXPECT_EQ(NumberHerbs[0], "");
}

TEST_F(ReferenceTables, SunPeriodsNamesAndDocuments) {
    EXPECT_EQ(SunTypeName[0], "");
    EXPECT_EQ(SunTypeFile[0], "");
    EXPECT_EQ(SunTypeName[4], "Aries Taurus cusp");
    EXPECT_EQ(SunTypeFile[4], "AT.rtf");
    EXPECT_EQ(SunTypeName[48], "Pisces Aries cusp");
    EXPECT_EQ(SunTypeFile[48], "PA.rtf");
    EXPECT_EQ(SunTypeFile[37], "Capricn1.rtf");
    EXPECT_EQ(SunTypeFile[41], "Aquars1.rtf");
    // Each sign owns its three decans, named with the decan numerals, and a cusp.
    for (int k = 1; k <= 12; ++k) {
        for (int decan = 1; decan <= 3; ++decan)
            EXPECT_EQ(SunTypeName[4 * k - 4 + decan], SignName[k] + " " + DecanNumeral[decan]);
        EXPECT_EQ(SunTypeName[4 * k], SignName[k] + " " + SignName[k % 12 + 1] + " cusp");
    }
}

TEST_F(ReferenceTables, Cards) {
    EXPECT_EQ(CardName[0], "The Fool");
    EXPECT_EQ(CardName[8], "Adjustment");
    EXPECT_EQ(CardName[11], "Lust");
    EXPECT_EQ(CardName[21], "The Universe");
    EXPECT_EQ(CardText[22], "");
    EXPECT_EQ(CardText[0].rfind("Complete freedom and trust", 0), 0u);
    std::set<std::string> distinct(CardText.begin(), CardText.begin() + 22);
    EXPECT_EQ(distinct.size(), 22u);
}

}  // namespace
}  // namespace velmora
