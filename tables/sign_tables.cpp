#include "tables/sign_tables.h"

namespace velmora {

std::array<std::string, 13> SignName;
std::array<std::string, 13> SignElement;
std::array<std::int16_t, 13> SignElementIndex{};
std::array<std::string, 13> SignModality;
std::array<std::int16_t, 13> SignModalityIndex{};
std::array<std::string, 13> SignRuler;
std::array<std::uint8_t, 13> SignRulerNumber{};
std::array<std::string, 13> SignRulerText;
std::array<std::string, 13> SignGems;
std::array<std::string, 13> SignHerbs;
std::array<std::string, 13> SignColours;
std::array<std::string, 10> PlanetKeywords;

namespace {

template <typename T, std::size_t N, std::size_t M>
void FillFrom(std::array<T, N>& table, const T (&values)[M], std::size_t firstKey) {
    static_assert(M <= N);
    for (std::size_t i = 0; i < M; ++i) table[firstKey + i] = values[i];
}

template <std::size_t N, std::size_t M>
void FillFrom(std::array<std::string, N>& table, const char* const (&values)[M],
              std::size_t firstKey) {
    static_assert(M <= N);
    for (std::size_t i = 0; i < M; ++i) table[firstKey + i] = values[i];
}

// The ruling planet of each sign as its planet number.
constexpr std::uint8_t kRulerNumbers[12] = {9, 6, 5, 2, 1, 5, 6, 0, 3, 8, 4, 7};

}  // namespace

void FillSignNames() {
    static const char* const v[12] = {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo",
                                      "Libra", "Scorpio", "Sagittarius", "Capricorn",
                                      "Aquarius", "Pisces"};
    FillFrom(SignName, v, 1);
}

void FillSignElements() {
    static const char* const v[12] = {"Fire", "Earth", "Air", "Water", "Fire", "Earth",
                                      "Air",  "Water", "Fire", "Earth", "Air", "Water"};
    FillFrom(SignElement, v, 1);
}

void FillSignElementIndex() {
    static const std::int16_t v[12] = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};
    FillFrom(SignElementIndex, v, 1);
}

void FillSignModalities() {
    static const char* const v[12] = {"Cardinal", "Fixed", "Mutable", "Cardinal",
                                      "Fixed",    "Mutable", "Cardinal", "Fixed",
                                      "Mutable",  "Cardinal", "Fixed", "Mutable"};
    FillFrom(SignModality, v, 1);
}

void FillSignModalityIndex() {
    static const std::int16_t v[12] = {1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3};
    FillFrom(SignModalityIndex, v, 1);
}

void FillSignRulerTables() {
    static const char* const rulers[12] = {"Mars",  "Venus",   "Mercury", "The Moon",
                                           "The Sun", "Mercury", "Venus", "Pluto",
                                           "Jupiter", "Saturn", "Uranus", "Neptune"};
    FillFrom(SignRuler, rulers, 1);
    // A planet that rules two signs has one description, stored under both.
    for (int k = 1; k <= 12; ++k) SignRulerText[k] = kRulerDescriptions[kRulerNumbers[k - 1]];
}

void FillSignRulerNumbers() { FillFrom(SignRulerNumber, kRulerNumbers, 1); }

void FillSignGems() {
    static const char* const v[12] = {
        "Ruby", "Sapphire", "Aquamarine", "Moonstone / Pearls", "Topaz", "Green or white Jade",
        "Opal", "Bloodstone", "Turquoise", "Diamond (and Onyx)", "Mixed Azurite / Malachite",
        "Emerald / Amethyst"};
    FillFrom(SignGems, v, 1);
}

void FillSignHerbs() {
    static const char* const v[12] = {
        "Rosemary, Sweet Marjoram, Garlic, Horseradish, Cowslip",
        "Garden Mint, Thyme, Coltsfoot and Lovage",
        "Parsley, Lavender, Dill, Caraway and Mulberry",
        "Agrimony, Balm and Daisies",
        "Bay Tree, Borage, Chamomile, Saffron and Rue",
        "Fennel, Savory, Southernwood and Valerian",
        "Dandelion, Yarrow and Violet",
        "Basil, Tarragon and Barberry",
        "Sage and Chervil",
        "Comfrey, Red Beets, Sorrel and Solomon's Seal",
        "Elderberry, Mullien and Barley",
        "Bilberries, Meadowsweet, Rose Hips and Lungwort"};
    FillFrom(SignHerbs, v, 1);
}

void FillSignColours() {
    static const char* const v[12] = {
        "Ruby/crimson red, pure blue, white",
        "Rose-pink, blue, brown, deep-green",
        "Pearl-gray, light green, silver",
        "Light green, pale yellow, silver, violet, lavendar",
        "Sunny-yellow, orange, occasionally purple",
        "Pearl-gray, silver, forest green, white",
        "Rose-pink, pastels of all colours, light blue",
        "Black, blood-red, burgundy, wine, maroon",
        "Autumn colours: yellow, bright orange, rust, turquoise, somtimes purple",
        "Indigo, navy-blue, brown, dark green",
        "Electric-blue, cobolt blue, silver-gray, ocean-green",
        "Emerald-green, light yellow, pink, white"};
    FillFrom(SignColours, v, 1);
}

void FillPlanetKeywords() {
    static const char* const v[10] = {"Ambition, Inspiration",
                                      "Unity, Creation, Independence",
                                      "Duality, Emergence, Co-operation",
                                      "Power, Self-expression, Generative force",
                                      "Solidity, Order, Dullness",
                                      "Sensuality, Pleasure",
                                      "Perfection, Harmony, Balance",
                                      "Mysticism, Understanding, Magic",
                                      "Material satisfaction, Justice",
                                      "Spiritual & Mental Achievement"};
    FillFrom(PlanetKeywords, v, 0);
}

}  // namespace velmora
