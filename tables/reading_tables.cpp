#include "tables/reading_tables.h"

namespace velmora {

std::array<std::uint8_t, 13> DaysInMonth{};
std::array<std::uint8_t, 27> LetterValues{};
std::array<std::string, 10> NumberHerbs;
std::array<std::string, 10> NumberFoods;
std::array<std::string, 10> NumberMonths;
std::array<std::string, 4> DecanNumeral;
std::array<std::string, 49> SunTypeName;
std::array<std::string, 49> SunTypeFile;
std::array<std::string, 22> CardName;
std::array<std::string, 23> CardText;

namespace {

template <std::size_t N, std::size_t M>
void FillTexts(std::array<std::string, N>& table, const char* const (&values)[M],
               std::size_t firstKey) {
    static_assert(M + 1 <= N + 1);
    for (std::size_t i = 0; i < M; ++i) table[firstKey + i] = values[i];
}

}  // namespace

void FillDaysInMonth() {
    static const std::uint8_t v[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) DaysInMonth[m] = v[m - 1];
}

void FillLetterValues() {
    // The Chaldean values of A..Z.
    static const std::uint8_t v[26] = {1, 2, 3, 4, 5, 8, 3, 5, 1, 1, 2, 3, 4,
                                       5, 7, 8, 1, 2, 3, 4, 6, 6, 6, 5, 1, 7};
    for (int k = 1; k <= 26; ++k) LetterValues[k] = v[k - 1];
}

void FillNumberHerbs() {
    static const char* const v[9] = {
        "Saffron, Camomile, Eye Bright, St John's Wort, Cloves, Nutmeg, Sorrel, Borage, "
        "Gentian Root, Bay Leaves, Thyme, Musk Vervain, Myrrh",
        "Chicory, Endive, Rapeseed, Colwort, Moonwort, Linseed, Water Plantain, Ash of Willow",
        "Borage, Dandelion, Ewerwort, Lungwort, Sage, Mint, Saffron, Nutmeg, Cloves, "
        "Sweet Marjoram, St John's Wort",
        "Sage, Pilwort, Wintergreen, Medlars, Iceland-Moss, Solomon's Seal",
        "Sweet Marjoram, Champignons, Caraway Seeds, Thyme",
        "Mint, Marrows, Motherwart, Pomegranates, Juice of Maidenhair",
        "Chicory, Colewort, Linseed, Ceps, Sorrel",
        "Wintergreen, Angelica, Sage, Plantain, Pileworth, Ragewort, Shepherd's Purse, "
        "Solomon's Seal, Vervain, Elder Flowers, Gravel Root, Mandrake Root",
        "Mustard Seed, Wormwood, Betony, Danewort, Juice of Nettles"};
    FillTexts(NumberHerbs, v, 1);
}

void FillNumberFoods() {
    static const char* const v[9] = {
        "Raisins, Barley Bread, Oranges, Lemons, Dates",
        "Lettuce, Cabbages, Turnips, Cucumber, Melon",
        "Beets, Bilberries, Asparagus, Cherries, Barberries, Strawberries, Apples, Mulberries, "
        "Peaches, Olives, Rhubarb, Goosberries, Pomegranates, Endive, Pineapples, Grapes, "
        "Almonds, Figs, Hazelnuts, Wheat, Wheat products",
        "Spinach",
        "Carrots, Parsnips, Sea Kale, Oatmeal, Oatmeal breads, Parsley, Nuts, especially "
        "Hazelnuts & Walnuts",
        "Beans, Parsnips, Spinach, Melons, Apples, Apricots, Figs, Walnuts, Almonds",
        "Lettuce, Cabbage, Endive, Cucumbers, Mushrooms, Apples, Cranberries, fruit juices",
        "Spinach, Carrots, Wild Carrots, Broccoli, Celery",
        "Onions, Garlic, Rhubarb, Horse Radish, Tomatoes"};
    FillTexts(NumberFoods, v, 1);
}

void FillNumberMonths() {
    static const char* const v[9] = {"October, November, December",
                                     "January, February, July",
                                     "December, February, June, September",
                                     "January, February, July, August, September",
                                     "June, September, December",
                                     "May, October, November",
                                     "January, February, July, August",
                                     "January, February, July, December",
                                     "February, April, May, October, November"};
    FillTexts(NumberMonths, v, 1);
}

void FillDecanNumerals() {
    static const char* const v[3] = {"I", "II", "III"};
    FillTexts(DecanNumeral, v, 1);
}

void FillSunTypes() {
    static const char* const names[48] = {
        "Aries I",       "Aries II",       "Aries III",       "Aries Taurus cusp",
        "Taurus I",      "Taurus II",      "Taurus III",      "Taurus Gemini cusp",
        "Gemini I",      "Gemini II",      "Gemini III",      "Gemini Cancer cusp",
        "Cancer I",      "Cancer II",      "Cancer III",      "Cancer Leo cusp",
        "Leo I",         "Leo II",         "Leo III",         "Leo Virgo cusp",
        "Virgo I",       "Virgo II",       "Virgo III",       "Virgo Libra cusp",
        "Libra I",       "Libra II",       "Libra III",       "Libra Scorpio cusp",
        "Scorpio I",     "Scorpio II",     "Scorpio III",     "Scorpio Sagittarius cusp",
        "Sagittarius I", "Sagittarius II", "Sagittarius III", "Sagittarius Capricorn cusp",
        "Capricorn I",   "Capricorn II",   "Capricorn III",   "Capricorn Aquarius cusp",
        "Aquarius I",    "Aquarius II",    "Aquarius III",    "Aquarius Pisces cusp",
        "Pisces I",      "Pisces II",      "Pisces III",      "Pisces Aries cusp"};
    static const char* const files[48] = {
        "Aries1.rtf",   "Aries2.rtf",   "Aries3.rtf",   "AT.rtf",
        "Taurus1.rtf",  "Taurus2.rtf",  "Taurus3.rtf",  "TG.rtf",
        "Gemini1.rtf",  "Gemini2.rtf",  "Gemini3.rtf",  "GC.rtf",
        "Cancer1.rtf",  "Cancer2.rtf",  "Cancer3.rtf",  "CL.rtf",
        "Leo1.rtf",     "Leo2.rtf",     "Leo3.rtf",     "LV.rtf",
        "Virgo1.rtf",   "Virgo2.rtf",   "Virgo3.rtf",   "VL.rtf",
        "Libra1.rtf",   "Libra2.rtf",   "Libra3.rtf",   "LS.rtf",
        "Scorpio1.rtf", "Scorpio2.rtf", "Scorpio3.rtf", "SS.rtf",
        "Sagitt1.rtf",  "Sagitt2.rtf",  "Sagitt3.rtf",  "SC.rtf",
        "Capricn1.rtf", "Capricn2.rtf", "Capricn3.rtf", "CA.rtf",
        "Aquars1.rtf",  "Aquars2.rtf",  "Aquars3.rtf",  "AP.rtf",
        "Pisces1.rtf",  "Pisces2.rtf",  "Pisces3.rtf",  "PA.rtf"};
    FillTexts(SunTypeName, names, 1);
    FillTexts(SunTypeFile, files, 1);
}

void FillCardNames() {
    static const char* const v[22] = {
        "The Fool",    "The Magus",      "The Priestess", "The Empress",
        "The Emperor", "The Hierophant", "The Lovers",    "The Chariot",
        "Adjustment",  "The Hermit",     "The Wheel of Fortune", "Lust",
        "The Hanged Man", "Death",       "Art",           "The Devil",
        "The Tower",   "The Star",       "The Moon",      "The Sun",
        "The Aeon",    "The Universe"};
    FillTexts(CardName, v, 0);
}

void FillCardTexts() { FillTexts(CardText, kCardMeanings, 0); }

}  // namespace velmora
