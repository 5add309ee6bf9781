#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
    int withThe = 0, withAnd = 0;
    ForEachDate([&](int d, int m, const std::string& at) {
        const std::string& title = DayTitle[d][m];
        EXPECT_TRUE(StartsWith(title, "The Day of ")) << at << ": " << title;
        EXPECT_GE(title.size(), 15u) << at;
        EXPECT_LE(title.size(), 43u) << at << ": " << title;
        EXPECT_FALSE(HasOuterBlanks(title)) << at;
        const std::string theme = title.substr(std::min<std::size_t>(11, title.size()));
        EXPECT_GE(theme.size(), 4u) << at;
        EXPECT_LE(theme.size(), 32u) << at << ": " << title;
        const std::vector<std::string> words = Split(theme, " ");
        for (std::size_t i = 0; i < words.size(); ++i) {
            const bool allowed = (i == 0 && words[i] == "the") || words[i] == "and";
            EXPECT_TRUE(!IsLowerInitial(words[i]) || allowed) << at << ": " << title;
            EXPECT_FALSE(words[i].empty()) << at << ": double blank in " << title;
        }
        withThe += words[0] == "the";
        withAnd += std::count(words.begin(), words.end(), "and") > 0;
        EXPECT_TRUE(seen.insert(title).second) << at << ": repeated title " << title;
    });
    // The article opens only some themes, so the titles do not all read alike.
    EXPECT_EQ(withThe, 136);
    EXPECT_EQ(withAnd, 4);
}

TEST_F(DayTexts, TraitsSplitIntoTwoOrThreeCapitalisedParts) {
    struct Rule {
        const DayTable* table;
        std::size_t minTrait, maxTrait, minTotal, maxTotal;
        int threeTraitDates;
        const char* name;
    };
    const Rule rules[] = {{&DayStrengths, 3, 22, 20, 49, 360, "strengths"},
                          {&DayWeaknesses, 3, 24, 15, 50, 316, "weaknesses"}};
    for (const Rule& r : rules) {
        int three = 0;
        ForEachDate([&](int d, int m, const std::string& at) {
            const std::string& s = (*r.table)[d][m];
            EXPECT_GE(s.size(), r.minTotal) << r.name << " " << at << ": " << s;
            EXPECT_LE(s.size(), r.maxTotal) << r.name << " " << at << ": " << s;
            EXPECT_FALSE(HasOuterBlanks(s)) << at;
            EXPECT_EQ(std::string(".,;:!?").find(s.back()), std::string::npos) << at << ": " << s;
            const std::vector<std::string> traits = Split(s, ", ");
            EXPECT_GE(traits.size(), 2u) << at << ": " << s;
            EXPECT_LE(traits.size(), 3u) << at << ": " << s;
            three += traits.size() == 3;
            for (const std::string& t : traits) {
                EXPECT_GE(t.size(), r.minTrait) << at << ": " << t;
                EXPECT_LE(t.size(), r.maxTrait) << at << ": " << t;
                EXPECT_FALSE(IsLowerInitial(t)) << at << ": " << t;
                EXPECT_EQ(t.find(','), std::string::npos) << at << ": " << s;
            }
        });
        EXPECT_EQ(three, r.threeTraitDates) << r.name;
    }
}

TEST_F(DayTexts, MeditationsKeepTheirLengthsSentencesAndEndings) {
    int words = 0, questions = 0, others = 0, twoSentences = 0, middling = 0;
    ForEachDate([&](int d, int m, const std::string& date) {
        const std::string& t = DayMeditation[d][m];
        const std::string at = date + ": " + t;
        EXPECT_GE(t.size(), 15u) << at;
        EXPECT_LE(t.size(), 147u) << at;
        EXPECT_FALSE(HasOuterBlanks(t)) << at;
        EXPECT_EQ(t.find("  "), std::string::npos) << at;
        // Half of them are of middling length, the rest shorter or longer.
        middling += t.size() >= 43 && t.size() <= 73;
        // A sentence ends where a full stop, question or exclamation mark is
        // followed by a blank and a capital.
        int breaks = 0;
        for (std::size_t i = 0; i + 2 < t.size(); ++i)
            breaks += std::string(".?!").find(t[i]) != std::string::npos && t[i + 1] == ' ' &&
                      t[i + 2] >= 'A' && t[i + 2] <= 'Z';
        EXPECT_LE(breaks, 1) << at;
        twoSentences += breaks == 1;
        const char last = t.back();
        const bool ellipsis = t.ends_with("...");
        // A statement ends on its word, a question on "?"; a few exclaim, quote
        // or trail off.
        if (testing::IsLetter(last) || (last >= '0' && last <= '9')) {
            ++words;
        } else if (last == '?') {
            ++questions;
        } else {
            EXPECT_TRUE(last == '!' || last == '\'' || ellipsis) << at;
            ++others;
        }
    });
    EXPECT_EQ(words, 342);
    EXPECT_EQ(questions, 14);
    EXPECT_EQ(others, 10);
    EXPECT_EQ(twoSentences, 9);
    EXPECT_EQ(middling, 366 / 2);
}

// Each day's meditation is its own: no two share a run of five words, so no
// two open alike either.
TEST_F(DayTexts, NoTwoMeditationsShareFiveWords) {
    std::map<std::string, std::string> firstSeen;
    ForEachDate([&](int d, int m, const std::string& at) {
        const std::vector<std::string> w = testing::Words(DayMeditation[d][m]);
        std::set<std::string> own, reported;
        for (std::size_t i = 0; i + 5 <= w.size(); ++i) {
            std::string run = w[i];
            for (std::size_t k = i + 1; k < i + 5; ++k) run += " " + w[k];
            if (!own.insert(run).second) continue;
            auto [it, fresh] = firstSeen.emplace(run, at);
            if (!fresh && reported.insert(it->second).second)
                ADD_FAILURE() << at << " and " << it->second << " share \"" << run << "\"";
        }
    });
}

// A compound is spelt one way throughout: never "Open-handed" on one date and
// "Openhanded" on another.
TEST_F(DayTexts, EachCompoundHasOneHyphenation) {
    std::map<std::string, std::string> words;
    const DayTable* tables[] = {&DayTitle, &DayStrengths, &DayWeaknesses, &DayMeditation};
    for (const DayTable* t : tables)
        ForEachDate([&](int d, int m, const std::string& at) {
            for (const std::string& w : testing::Words((*t)[d][m], true)) words.emplace(w, at);
        });
    int hyphenated = 0;
    for (const auto& [w, at] : words) {
        if (w.find('-') == std::string::npos) continue;
        ++hyphenated;
        std::string closed = w;
        std::erase(closed, '-');
        const auto other = words.find(closed);
        if (other != words.end())
            ADD_FAILURE() << "\"" << w << "\" (" << at << ") and \"" << closed << "\" ("
                          << other->second << ")";
    }
    EXPECT_GT(hyphenated, 0);
}

}  // namespace
}  // namespace velmora
