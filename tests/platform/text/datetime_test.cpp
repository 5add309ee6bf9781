#include "platform/text/datetime.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::FromFields(y, mo, d, h, mi, s);
}

void ExpectFields(const DateTime& t, int y, int mo, int d, int h, int mi, int s) {
    EXPECT_EQ(t.Year, y);
    EXPECT_EQ(t.Month, mo);
    EXPECT_EQ(t.Day, d);
    EXPECT_EQ(t.Hour, h);
    EXPECT_EQ(t.Minute, mi);
    EXPECT_EQ(t.Second, s);
}

TEST(DateTime, MonthThenDaysAcrossTheFebruaryOf1900) {
    // 1900 is not a leap year: January plus a month is 1 February, plus 28 days 1 March.
    ExpectFields(At(1900, 1, 1).AddMonths(1).AddDays(28), 1900, 3, 1, 0, 0, 0);
}

TEST(DateTime, AddMonthsKeepsTheDayOrTakesTheMonthsLast) {
    struct Case {
        DateTime from;
        int months;
        int y, mo, d;
    } cases[] = {
        {At(1990, 1, 31, 7, 8, 9), 1, 1990, 2, 28},
        {At(2000, 1, 31), 1, 2000, 2, 29},   // divisible by 400: leap
        {At(1900, 1, 31), 1, 1900, 2, 28},   // divisible by 100: not leap
        {At(1996, 1, 31), 1, 1996, 2, 29},
        {At(1999, 3, 31), -1, 1999, 2, 28},
        {At(1999, 12, 15), 1, 2000, 1, 15},
        {At(2000, 1, 15), -13, 1998, 12, 15},
        {At(1999, 5, 31), 1, 1999, 6, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.Year << "-" << c.from.Month << " + "
                                        << c.months);
        const DateTime t = c.from.AddMonths(c.months);
        ExpectFields(t, c.y, c.mo, c.d, c.from.Hour, c.from.Minute, c.from.Second);
    }
}

TEST(DateTime, HourShiftsCrossMidnightAndYearEnds) {
    ExpectFields(At(1990, 6, 15, 1, 0, 0).AddHours(-2), 1990, 6, 14, 23, 0, 0);
    ExpectFields(At(1990, 12, 31, 20, 30, 15).AddHours(5), 1991, 1, 1, 1, 30, 15);
    ExpectFields(At(2000, 1, 1, 3, 0, 0).AddHours(-44), 1999, 12, 30, 7, 0, 0);
    ExpectFields(At(2000, 2, 28, 23, 0, 0).AddHours(1), 2000, 2, 29, 0, 0, 0);
    ExpectFields(At(1900, 3, 1, 0, 0, 0).AddHours(-1), 1900, 2, 28, 23, 0, 0);
    ExpectFields(At(2001, 1, 1, 0, 0, 0).AddMinutes(-1), 2000, 12, 31, 23, 59, 0);
    ExpectFields(At(2001, 1, 1, 0, 0, 0).AddSeconds(-86401), 2000, 12, 30, 23, 59, 59);
}

TEST(DateTime, FromFieldsCarriesFieldsOutOfRange) {
    ExpectFields(DateTime::FromFields(1999, 13, 1), 2000, 1, 1, 0, 0, 0);
    ExpectFields(DateTime::FromFields(1999, 12, 31, 24), 2000, 1, 1, 0, 0, 0);
    ExpectFields(DateTime::FromFields(2000, 3, 0), 2000, 2, 29, 0, 0, 0);
}

TEST(DateTime, SerialDaysSince1899December30) {
    struct Case {
        DateTime t;
        double serial;
    } cases[] = {
        {At(1899, 12, 30), 0.0},
        {At(1900, 1, 1), 2.0},
        {At(1900, 3, 1), 61.0},
        {At(2000, 1, 1, 12), 36526.5},
        {At(1899, 12, 29, 6), -1.25},  // whole days back, the time still forwards
        {At(1800, 1, 1, 18), -36522.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serial);
        EXPECT_DOUBLE_EQ(c.t.ToSerial(), c.serial);
        EXPECT_EQ(DateTime::FromSerial(c.serial), c.t);
    }
}

TEST(DateTime, SerialRoundTripsToTheSecond) {
    for (DateTime t = At(1899, 12, 25, 0, 0, 1); t.Year < 2101; t = t.AddSeconds(3 * 86400 + 3671)) {
        ASSERT_EQ(DateTime::FromSerial(t.ToSerial()), t) << t.ToSerial();
    }
}

}  // namespace
}  // namespace velmora
