#include "tables/fill_tables.h"

#include "tables/day_texts.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"

namespace velmora {

void FillAllTables() {
    FillSignRulerTables();
    FillSignGems();
    FillSignColours();
    FillSignRulerNumbers();
    FillSignHerbs();
    FillSignNames();
    FillSignElements();
    FillSignElementIndex();
    FillSignModalities();
    FillSignModalityIndex();
    FillLetterValues();
    FillNumberHerbs();
    FillNumberFoods();
    FillNumberMonths();
    FillCardNames();
    FillDayTitles();
    FillDayTraits();
    FillDaysInMonth();
    FillDecanNumerals();
    FillSunTypes();
    FillCardTexts();
    FillPlanetKeywords();
}

}  // namespace velmora
