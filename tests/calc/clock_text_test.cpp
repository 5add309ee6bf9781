#include "calc/clock_text.h"

#include <gtest/gtest.h>

#include "core_setup.h"

namespace velmora {
namespace {

using test::At;

class ClockText : public testing::Test {
protected:
    void SetUp() override { test::SetUpCore(); }
};

TEST_F(ClockText, AnglesAsClockTexts) {
    struct Case {
        double angle;
        const char* text;
    } cases[] = {
        {0, "0:00:00"},       {90, "6:00:00"},       {180, "12:00:00"},
        {359.9999, "23:59:59"}, {360, "24:00:00"},     {99.036434553145, "6:36:08"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatAngleAsClock(c.angle), c.text) << c.angle;
}

TEST_F(ClockText, TimesAsClockTexts) {
    EXPECT_EQ(FormatTimeAsClock(At(2000, 1, 1, 9, 5, 3)), "9:05:03");
    EXPECT_EQ(FormatTimeAsClock(At(2000, 1, 1)), "0:00:00");
    EXPECT_EQ(FormatTimeAsClock(At(2000, 1, 1, 23, 59, 59)), "23:59:59");
}

TEST_F(ClockText, LongitudeTextsRewriteTheCallersValue) {
    struct Case {
        double longitude;
        const char* shortText;
        const char* longText;
        double shown;
    } cases[] = {
        {19.3, "19\xBA" "18'E", "19\xBA" "18'00\"E", 19.3},
        {200, "160\xBA" "0'W", "160\xBA" "00'00\"W", 160},
        {359.5, "0\xBA" "30'W", "0\xBA" "30'00\"W", 0.5},
        {180, "180\xBA" "0'E", "180\xBA" "00'00\"E", 180},
        {360, "0\xBA" "0'W", "0\xBA" "00'00\"W", 0},
        {0, "0\xBA" "0'E", "0\xBA" "00'00\"E", 0},
        {12.515625, "12\xBA" "30'E", "12\xBA" "30'56\"E", 12.515625},
        {-10, "10\xBA" "0'W", "10\xBA" "00'00\"W", 10},  // negative: degrees west
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        double dm = c.longitude;
        EXPECT_EQ(FormatLongitudeDM(dm), c.shortText);
        EXPECT_DOUBLE_EQ(dm, c.shown);
        double dms = c.longitude;
        EXPECT_EQ(FormatLongitudeDMS(dms), c.longText);
        EXPECT_DOUBLE_EQ(dms, c.shown);
    }
}

TEST_F(ClockText, TimerFraction) {
    EXPECT_EQ(TimerFractionOf(43200.25f), 0.25);
    EXPECT_EQ(TimerFractionOf(43200.0f), 0);
    // Late in the day a single-precision timer steps by 1/128 of a second.
    EXPECT_EQ(TimerFractionOf(86399.3f), 0.296875);
    const float now = SecondsSinceMidnight();
    EXPECT_GE(now, 0);
    EXPECT_LT(now, 86401);
    const double f = GetTimerFraction();
    EXPECT_GE(f, 0);
    EXPECT_LT(f, 1);
}

}  // namespace
}  // namespace velmora
