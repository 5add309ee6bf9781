#include "calc/numerology.h"

#include <gtest/gtest.h>

#include <string>

#include "core_setup.h"

namespace velmora {
namespace {

struct Reduction {
    std::int64_t number;
    int expected;
};

TEST(Numerology, SumDigitsIsOnePass) {
    for (const Reduction& c : {Reduction{7, 7}, {53, 8}, {99, 18}, {29999, 38}, {0, 0},
                               {32774, 23}, {99999, 45}, {9999999999, 90}}) {
        EXPECT_EQ(SumDigits(c.number), c.expected) << c.number;
    }
}

TEST(Numerology, ReduceNumberIsTwoPasses) {
    const Reduction cases[] = {{0, 0},  {9, 9},    {10, 1},    {11, 2},   {22, 4},  {29, 2},
                               {38, 2}, {52, 7},   {199, 10},  {2999, 11}, {9999, 9},
                               {32774, 5}, {1600000, 7}, {9999999999, 9}};
    for (const Reduction& c : cases) EXPECT_EQ(ReduceNumber(c.number), c.expected) << c.number;
}

TEST(Numerology, ReduceNumberKeepMasterKeepsOnlyMasterArguments) {
    const Reduction cases[] = {{5, 5},    {11, 11},  {22, 22},  {12, 3},   {29, 2},
                               {38, 2},   {1957, 4}, {1975, 4}, {2009, 2}, {1990, 10}};
    for (const Reduction& c : cases) {
        EXPECT_EQ(ReduceNumberKeepMaster(c.number), c.expected) << c.number;
    }
}

class NameNumber : public testing::Test {
protected:
    void SetUp() override {
        test::SetUpCore();
        NameSumCount = 0;
        NameSums.fill(-1);
    }
};

TEST_F(NameNumber, ValuesAndRawSumsOfWords) {
    struct Case {
        const char* word;
        int value;
        int raw;
    } cases[] = {
        {"MOON", 5, 23},    {"star", 1, 10},  {"STAR", 1, 10},  {"SUN-RAY", 9, 18},
        {"R2D2", 1, 10},    {"ZZZZ", 1, 28},  {"", 0, 0},       {"  mo on ", 5, 23},
        {"\xE9t\xE9", 4, 4},  // accented capitals lie above Z and count nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const int before = NameSumCount;
        EXPECT_EQ(CalcNameNumber(c.word), c.value);
        ASSERT_EQ(NameSumCount, before + 1);
        EXPECT_EQ(NameSums[NameSumCount], c.raw);
    }
}

TEST_F(NameNumber, AHugeWordKeepsItsTrueSum) {
    // 4682 letters of value 7 make 32774, past the 16-bit range.
    struct Case {
        std::string word;
        int value;
        std::int64_t raw;
    } cases[] = {
        {std::string(4682, 'Z'), 5, 32774},       // 3+2+7+7+4 = 23, then 5
        {std::string(40000, 'A'), 4, 40000},
        {std::string(200000, 'F'), 7, 1600000},   // 16, then 7
        {std::string(3000000, '9'), 9, 27000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        EXPECT_EQ(CalcNameNumber(c.word), c.value);
        EXPECT_EQ(NameSums[NameSumCount], c.raw);
    }
}

TEST_F(NameNumber, WordsBeyondTheFiftiethAreValuedButNotRecorded) {
    for (int i = 1; i <= kMaxNameWords; ++i) CalcNameNumber("A");
    ASSERT_EQ(NameSumCount, kMaxNameWords);
    EXPECT_EQ(CalcNameNumber("MOON"), 5);
    EXPECT_EQ(NameSumCount, kMaxNameWords);
    EXPECT_EQ(NameSums[kMaxNameWords], 1);
}

}  // namespace
}  // namespace velmora
