#include "platform/text/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace velmora {
namespace {

struct Case {
    const char* text;
    double value;
};

TEST(ReadNumber, ReadsTheLongestNumericPrefix) {
    const Case cases[] = {
        {"", 0},           {"abc", 0},        {"12", 12},        {"  12  ", 12},
        {"1 2 3", 123},    {"\t4\n5", 45},    {"12abc", 12},     {"12.5", 12.5},
        {"12.5.3", 12.5},  {".5", 0.5},       {"5.", 5},         {"-7", -7},
        {"+7", 7},         {"- 7", -7},       {"1e3", 1000},     {"1E-2", 0.01},
        {"2e", 2},         {"2e+", 2},        {"3d2", 300},      {"&H1F", 31},
        {"&hff", 255},     {"&O17", 15},      {"&o8", 0},        {"&", 0},
        {"&H", 0},         {"&Hzz", 0},       {"12,5", 12},      {"1,000", 1},
        {"0930", 930},     {"-", 0},          {".", 0},          {"1.5e1x", 15},
    };
    for (const Case& c : cases) {
        NumberReading r = ReadNumber(c.text);
        EXPECT_FALSE(r.outOfRange) << c.text;
        EXPECT_DOUBLE_EQ(r.value, c.value) << '"' << c.text << '"';
    }
}

TEST(ReadNumber, ReportsNumbersBeyondTheRangeOfADouble) {
    NumberReading big = ReadNumber("12e400");
    EXPECT_TRUE(big.outOfRange);
    EXPECT_TRUE(std::isinf(big.value) && big.value > 0);
    NumberReading negative = ReadNumber("-1e999");
    EXPECT_TRUE(negative.outOfRange);
    EXPECT_TRUE(std::isinf(negative.value) && negative.value < 0);
    EXPECT_TRUE(ReadNumber(std::string(400, '9')).outOfRange);
    EXPECT_TRUE(ReadNumber("&H" + std::string(300, 'F')).outOfRange);
    EXPECT_EQ(ReadNumberValue("12e400"), 0.0);
    // An underflow is a tiny number, not an error.
    NumberReading tiny = ReadNumber("1e-400");
    EXPECT_FALSE(tiny.outOfRange);
    EXPECT_EQ(tiny.value, 0.0);
    for (const char* small : {"0.0001e-400", "-1e-999", "1e-99999999999999"}) {
        EXPECT_FALSE(ReadNumber(small).outOfRange) << small;
        EXPECT_EQ(ReadNumber(small).value, 0.0) << small;
    }
    EXPECT_TRUE(ReadNumber("0.00123e312").outOfRange);
    EXPECT_DOUBLE_EQ(ReadNumber(std::string(400, '9') + "e-398").value, 100.0);
}

TEST(ReadNumber, TheDecimalPointIsAFullStopUnderAnyLocale) {
    // A German desktop writes decimals with a comma; the boxes still take a full stop.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "scripts/setup provides de_DE.UTF-8";
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    const Case cases[] = {{"30.6", 30.6}, {"12.6", 12.6}, {"1.5e1", 15}, {"12,6", 12}, {"-0.5", -0.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadNumber(c.text).value, c.value) << c.text;
    EXPECT_TRUE(ReadNumber("1.5e400").outOfRange);
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
}  // namespace velmora
