#include "tables/day_texts.h"

#include <span>

namespace velmora {

DayTable DayTitle;
DayTable DayStrengths;
DayTable DayWeaknesses;
DayTable DayMeditation;

namespace {

const std::span<const DayTextRecord> kMonths[12] = {
    kDayTexts01, kDayTexts02, kDayTexts03, kDayTexts04, kDayTexts05, kDayTexts06,
    kDayTexts07, kDayTexts08, kDayTexts09, kDayTexts10, kDayTexts11, kDayTexts12};

}  // namespace

void FillDayTitles() {
    for (int m = 1; m <= 12; ++m) {
        const auto& month = kMonths[m - 1];
        for (std::size_t d = 1; d <= month.size(); ++d) DayTitle[d][m] = month[d - 1].Title;
    }
}

void FillDayTraits() {
    for (int m = 1; m <= 12; ++m) {
        const auto& month = kMonths[m - 1];
        for (std::size_t d = 1; d <= month.size(); ++d) {
            DayStrengths[d][m] = month[d - 1].Strengths;
            DayWeaknesses[d][m] = month[d - 1].Weaknesses;
            DayMeditation[d][m] = month[d - 1].Meditation;
        }
    }
}

}  // namespace velmora
