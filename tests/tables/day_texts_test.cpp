#include <gtest/gtest.h>

#include <set>

#include "tables/day_texts.h"
#include "tables/fill_tables.h"
#include "tables/reading_tables.h"
#include "tests/tables/text_form.h"

namespace velmora {
namespace {

using testing::HasOuterBlanks;
using testing::IsLowerInitial;
using testing::Split;
using testing::StartsWith;

class DayTexts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FillAllTables(); }

    // Every entry that names a calendar date, with its label for messages.
    template <typename F>
    static void ForEachDate(F f) {
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= DaysInMonth[m]; ++d)
                f(d, m, std::to_string(d) + "/" + std::to_string(m));
    }
};

TEST_F(DayTexts, CoverExactlyTheCalendarDates) {
    const DayTable* tables[] = {&DayTitle, &DayStrengths, &DayWeaknesses, &DayMeditation};
    for (const DayTable* t : tables) {
        int filled = 0;
        for (int d = 0; d <= 31; ++d) {
            for (int m = 0; m <= 12; ++m) {
                const bool isDate = d >= 1 && m >= 1 && d <= DaysInMonth[m];
                EXPECT_EQ(!(*t)[d][m].empty(), isDate) << d << "/" << m;
                filled += !(*t)[d][m].empty();
            }
        }
        EXPECT_EQ(filled, 366);
    }
    for (auto [d, m] : {std::pair{30, 2}, {31, 2}, {31, 4}, {31, 6}, {31, 9}, {31, 11}})
        EXPECT_TRUE(DayTitle[d][m].empty() && DayMeditation[d][m].empty()) << d << "/" << m;
    EXPECT_FALSE(DayTitle[29][2].empty());
}

TEST_F(DayTexts, TitlesOpenAlikeAndAllDiffer) {
    std::set<std::string> seen;
    ForEachDate([&](int d, int m, const std::string& at) {
        const std::string& title = DayTitle[d][m];
        EXPECT_TRUE(StartsWith(title, "The Day of ")) << at << ": " << title;
        EXPECT_GE(title.size(), 15u) << at;
        EXPECT_LE(title.size(), 43u) << at << ": " << title;
        EXPECT_FALSE(HasOuterBlanks(title)) << at;
        const std::string theme = title.substr(std::min<std::size_t>(11, title.size()));
        EXPECT_GE(theme.size(), 4u) << at;
        const std::vector<std::string> words = Split(theme, " ");
        for (std::size_t i = 0; i < words.size(); ++i) {
            const bool allowed = (i == 0 && words[i] == "the") || words[i] == "and";
            EXPECT_TRUE(!IsLowerInitial(words[i]) || allowed) << at << ": " << title;
            EXPECT_FALSE(words[i].empty()) << at << ": double blank in " << title;
        }
        EXPECT_TRUE(seen.insert(title).second) << at << ": repeated title " << title;
    });
}

TEST_F(DayTexts, TraitsSplitIntoTwoOrThreeCapitalisedParts) {
    struct Rule {
        const DayTable* table;
        std::size_t minTrait, maxTrait, minTotal, maxTotal;
        const char* name;
    };
    const Rule rules[] = {{&DayStrengths, 3, 22, 20, 49, "strengths"},
                          {&DayWeaknesses, 3, 24, 15, 50, "weaknesses"}};
    for (const Rule& r : rules) {
        ForEachDate([&](int d, int m, const std::string& at) {
            const std::string& s = (*r.table)[d][m];
            EXPECT_GE(s.size(), r.minTotal) << r.name << " " << at << ": " << s;
            EXPECT_LE(s.size(), r.maxTotal) << r.name << " " << at << ": " << s;
            EXPECT_FALSE(HasOuterBlanks(s)) << at;
            EXPECT_EQ(std::string(".,;:!?").find(s.back()), std::string::npos) << at << ": " << s;
            const std::vector<std::string> traits = Split(s, ", ");
            EXPECT_GE(traits.size(), 2u) << at << ": " << s;
            EXPECT_LE(traits.size(), 3u) << at << ": " << s;
            for (const std::string& t : traits) {
                EXPECT_GE(t.size(), r.minTrait) << at << ": " << t;
                EXPECT_LE(t.size(), r.maxTrait) << at << ": " << t;
                EXPECT_FALSE(IsLowerInitial(t)) << at << ": " << t;
                EXPECT_EQ(t.find(','), std::string::npos) << at << ": " << s;
            }
        });
    }
}

TEST_F(DayTexts, MeditationsCloseWithoutAFullStop) {
    int questions = 0;
    ForEachDate([&](int d, int m, const std::string& at) {
        const std::string& t = DayMeditation[d][m];
        EXPECT_GE(t.size(), 15u) << at;
        EXPECT_LE(t.size(), 147u) << at << ": " << t;
        EXPECT_FALSE(HasOuterBlanks(t)) << at;
        const bool ellipsis = t.size() >= 3 && t.compare(t.size() - 3, 3, "...") == 0;
        EXPECT_TRUE(t.back() != '.' || ellipsis) << at << ": " << t;
        EXPECT_EQ(t.find("  "), std::string::npos) << at << ": " << t;
        questions += t.back() == '?';
    });
    // A few are questions, most are statements.
    EXPECT_GT(questions, 0);
    EXPECT_LT(questions, 40);
}

}  // namespace
}  // namespace velmora
