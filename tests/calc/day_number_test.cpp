#include "calc/day_number.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core_setup.h"

namespace velmora {
namespace {

using test::At;

TEST(DayNumber, CountsFromJ2000WithEveryFourthYearLeap) {
    struct Case {
        DateTime t;
        double extra;
        double expected;
    } cases[] = {
        {At(2000, 1, 1, 12), 0, 0.0},
        {At(2000, 1, 1), 0, -0.5},
        {At(2000, 1, 1), 0.5, -0.5 + 0.5 / 3600 / 24},
        {At(1900, 3, 1), 0, -36465.5},
        {At(1900, 1, 1), 0, -36525.5},  // one day short of the true count
        {At(2003, 1, 25), 0, 1119.5},
        {At(2100, 2, 28), 0, 36582.5},
        {At(2100, 3, 1), 0, 36584.5},  // one day more than the true count
        {At(1990, 6, 15, 18, 45, 30), 0, -3487.5 + (18 + 45 / 60.0 + 30 / 3600.0) / 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t.Year << "-" << c.t.Month << "-" << c.t.Day);
        EXPECT_DOUBLE_EQ(CalcDayNumber(c.t, c.extra), c.expected);
    }
}

TEST(DayNumber, UniversalTimeIsLocalTimeLessTheZone) {
    EXPECT_EQ(ConvertToUniversalTime(At(1990, 6, 15, 1, 0), 2), At(1990, 6, 14, 23, 0));
    EXPECT_EQ(ConvertToUniversalTime(At(1990, 12, 31, 20, 0), -5), At(1991, 1, 1, 1, 0));
    EXPECT_EQ(ConvertToUniversalTime(At(2000, 2, 29, 12, 34, 56), 12), At(2000, 2, 29, 0, 34, 56));
}

TEST(SignValue, CuspsCountToTheEarlierSign) {
    struct Case {
        double longitude;
        double expected;
        int sign;
    } cases[] = {
        {0, 0.999999999999999, 0},
        {15, 1.499999999999999, 1},
        {30, 1.999999999999999, 1},
        {360, 12.999999999999998, 12},
        {30.00000000000001, 1.9999999999999993, 1},
        {30.0000001, 2.0000000033333323, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.longitude);
        const double v = CalcSignValue(c.longitude);
        EXPECT_NEAR(v, c.expected, 1e-15);
        EXPECT_EQ(std::floor(v), c.sign);
    }
}

TEST(AngleReduction, EndsOfTheTurn) {
    struct Case {
        double (*reduce)(double);
        const char* name;
        double angle;
        double expected;
    } cases[] = {
        {ReduceAngle, "Reduce", 0, 0},
        {ReduceAngle, "Reduce", 360, 0},
        {ReduceAngle, "Reduce", 725, 5},
        {ReduceAngle, "Reduce", -30, 330},
        {ReduceAngle, "Reduce", -720, 0},
        {ReduceAngle, "Reduce", -1e-14, 360},  // 360 less so little rounds to 360
        {WrapNegativeAngle, "Wrap", 0, 360},
        {WrapNegativeAngle, "Wrap", -30, 330},
        {WrapNegativeAngle, "Wrap", -360, 360},
        {WrapNegativeAngle, "Wrap", -720, 360},
        {WrapNegativeAngle, "Wrap", -390, 330},
        {NormalizeAngle, "Normalize", 0, 360},
        {NormalizeAngle, "Normalize", 360, 0},
        {NormalizeAngle, "Normalize", -360, 360},
        {NormalizeAngle, "Normalize", 370, 10},
        {NormalizeAngle, "Normalize", -30, 330},
        {NormalizeAngle, "Normalize", 1e-300, 1e-300},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.reduce(c.angle), c.expected) << c.name << "(" << c.angle << ")";
    }
}

}  // namespace
}  // namespace velmora
