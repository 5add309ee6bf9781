// The program's date-time value: calendar fields with calendar-correct
// date-add arithmetic in the proleptic Gregorian calendar, convertible to and
// from the serial form (days since 1899-12-30, the time of day as the fraction).
#pragma once

#include <cstdint>

namespace velmora {

struct DateTime {
    std::int32_t Year = 1899;
    std::int32_t Month = 12;   // 1..12
    std::int32_t Day = 30;     // 1..31
    std::int32_t Hour = 0;     // 0..23
    std::int32_t Minute = 0;   // 0..59
    std::int32_t Second = 0;   // 0..59

    // Fields out of their ranges are carried over (month 13 is January of the
    // next year, hour 24 is midnight of the next day), as a date-add would.
    static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                               int second = 0);
    // Serial days since 1899-12-30 00:00; the time is rounded to the second.
    static DateTime FromSerial(double serial);
    // The local clock of this machine, to the second.
    static DateTime Now();

    double ToSerial() const;

    // Months keep the day when the target month has it and otherwise take the
    // month's last day (31 January plus one month is 28 or 29 February).
    DateTime AddMonths(int months) const;
    DateTime AddDays(int days) const;
    DateTime AddHours(int hours) const;
    DateTime AddMinutes(int minutes) const;
    DateTime AddSeconds(long long seconds) const;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Days in a month of the proleptic Gregorian calendar.
int DaysInCalendarMonth(int year, int month);

}  // namespace velmora
