#include "platform/text/datetime.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace velmora {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr long long kSecondsPerDay = 86400;

long long FloorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Days since 1899-12-30 of a calendar date.
long long DayIndex(int y, int m, int d) {
    static const sys_days kBase = sys_days{year_month_day{std::chrono::year{1899},
                                                          std::chrono::month{12},
                                                          std::chrono::day{30}}};
    sys_days sd{year_month_day{std::chrono::year{y}, std::chrono::month{static_cast<unsigned>(m)},
                               std::chrono::day{1}}};
    sd += days{d - 1};
    return (sd - kBase).count();
}

DateTime FromDayAndSeconds(long long dayIndex, long long secondOfDay) {
    dayIndex += FloorDiv(secondOfDay, kSecondsPerDay);
    secondOfDay -= FloorDiv(secondOfDay, kSecondsPerDay) * kSecondsPerDay;
    static const sys_days kBase = sys_days{year_month_day{std::chrono::year{1899},
                                                          std::chrono::month{12},
                                                          std::chrono::day{30}}};
    year_month_day ymd{kBase + days{dayIndex}};
    DateTime t;
    t.Year = static_cast<int>(ymd.year());
    t.Month = static_cast<int>(static_cast<unsigned>(ymd.month()));
    t.Day = static_cast<int>(static_cast<unsigned>(ymd.day()));
    t.Hour = static_cast<int>(secondOfDay / 3600);
    t.Minute = static_cast<int>(secondOfDay / 60 % 60);
    t.Second = static_cast<int>(secondOfDay % 60);
    return t;
}

long long SecondOfDay(const DateTime& t) { return t.Hour * 3600LL + t.Minute * 60LL + t.Second; }

}  // namespace

int DaysInCalendarMonth(int year, int month) {
    static const int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2) {
        bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return kLengths[month - 1];
}

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
    long long totalMonths = static_cast<long long>(year) * 12 + (month - 1);
    int y = static_cast<int>(FloorDiv(totalMonths, 12));
    int m = static_cast<int>(totalMonths - FloorDiv(totalMonths, 12) * 12) + 1;
    long long dayIndex = DayIndex(y, m, 1) + (day - 1);
    long long secs = hour * 3600LL + minute * 60LL + second;
    return FromDayAndSeconds(dayIndex, secs);
}

DateTime DateTime::FromSerial(double serial) {
    // The serial form counts whole days towards the past for negative values
    // while the fraction always runs forwards through the day.
    double whole = std::trunc(serial);
    double frac = std::fabs(serial - whole);
    long long secs = std::llround(frac * kSecondsPerDay);
    return FromDayAndSeconds(static_cast<long long>(whole), secs);
}

DateTime DateTime::Now() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                      local.tm_min, local.tm_sec);
}

double DateTime::ToSerial() const {
    long long d = DayIndex(Year, Month, Day);
    double frac = static_cast<double>(SecondOfDay(*this)) / kSecondsPerDay;
    return d >= 0 ? static_cast<double>(d) + frac : static_cast<double>(d) - frac;
}

DateTime DateTime::AddMonths(int months) const {
    long long totalMonths = static_cast<long long>(Year) * 12 + (Month - 1) + months;
    int y = static_cast<int>(FloorDiv(totalMonths, 12));
    int m = static_cast<int>(totalMonths - FloorDiv(totalMonths, 12) * 12) + 1;
    DateTime t = *this;
    t.Year = y;
    t.Month = m;
    int last = DaysInCalendarMonth(y, m);
    if (t.Day > last) t.Day = last;
    return t;
}

DateTime DateTime::AddDays(int n) const {
    return FromDayAndSeconds(DayIndex(Year, Month, Day) + n, SecondOfDay(*this));
}

DateTime DateTime::AddHours(int n) const { return AddSeconds(n * 3600LL); }

DateTime DateTime::AddMinutes(int n) const { return AddSeconds(n * 60LL); }

DateTime DateTime::AddSeconds(long long n) const {
    return FromDayAndSeconds(DayIndex(Year, Month, Day), SecondOfDay(*this) + n);
}

}  // namespace velmora
