// The texts of the 366 birth days, indexed [day 0..31][month 0..12]. Entries
// that name no calendar date (day 0, month 0, 30 February ...) stay empty.
#pragma once

#include <array>
#include <string>

namespace velmora {

using DayTable = std::array<std::array<std::string, 13>, 32>;

extern DayTable DayTitle;
extern DayTable DayStrengths;
extern DayTable DayWeaknesses;
extern DayTable DayMeditation;

void FillDayTitles();
void FillDayTraits();

// One date's compiled-in texts.
struct DayTextRecord {
    const char* Title;
    const char* Strengths;
    const char* Weaknesses;
    const char* Meditation;
};

// One table per month, one record per day in calendar order.
extern const DayTextRecord kDayTexts01[31];
extern const DayTextRecord kDayTexts02[29];
extern const DayTextRecord kDayTexts03[31];
extern const DayTextRecord kDayTexts04[30];
extern const DayTextRecord kDayTexts05[31];
extern const DayTextRecord kDayTexts06[30];
extern const DayTextRecord kDayTexts07[31];
extern const DayTextRecord kDayTexts08[31];
extern const DayTextRecord kDayTexts09[30];
extern const DayTextRecord kDayTexts10[31];
extern const DayTextRecord kDayTexts11[30];
extern const DayTextRecord kDayTexts12[31];

}  // namespace velmora
