#include "calc/clock_text.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "calc/day_number.h"
#include "platform/text/windows1252.h"
#include "tables/state.h"

namespace velmora {

double ObserverLongitude = 0;

namespace {

std::string ClockText(double hours, double minutes, double seconds) {
    return DecimalText(static_cast<long long>(hours)) + ":" +
           TwoDigits(static_cast<int>(minutes)) + ":" + TwoDigits(static_cast<int>(seconds));
}

struct Shown {
    double value;  // degrees, 0..180
    bool west;
};

Shown ShownLongitude(double Longitude) {
    // No caller passes a negative longitude; one is taken as that many degrees
    // west by bringing it into one turn first (-10 shows as 10 degrees west).
    double x = Longitude < 0 ? ReduceAngle(Longitude) : Longitude;
    if (x > 180) x = 180 - x;
    bool west = false;
    if (x < 0) {
        west = true;
        x = x + 180;
    }
    return {std::fabs(x), west};
}

}  // namespace

std::string FormatAngleAsClock(double Angle) {
    const double h = Angle / 360.0 * 24.0;
    const double m = (h - std::floor(h)) * 60.0;
    const double s = (m - std::floor(m)) * 60.0;
    return ClockText(std::floor(h), std::floor(m), std::floor(s));
}

std::string FormatTimeAsClock(const DateTime& Moment) {
    return ClockText(Moment.Hour, Moment.Minute, Moment.Second);
}

std::string FormatLongitudeDM(double& Longitude) {
    const Shown shown = ShownLongitude(Longitude);
    Longitude = shown.value;
    const double d = shown.value;
    const double m = (d - std::floor(d)) * 60.0;
    return DecimalText(static_cast<long long>(std::floor(d))) + DegSign +
           DecimalText(static_cast<long long>(std::floor(m))) + "'" + (shown.west ? "W" : "E");
}

std::string FormatLongitudeDMS(double& Longitude) {
    const Shown shown = ShownLongitude(Longitude);
    Longitude = shown.value;
    const double d = shown.value;
    const double m = (d - std::floor(d)) * 60.0;
    const double s = (m - std::floor(m)) * 60.0;
    return DecimalText(static_cast<long long>(std::floor(d))) + DegSign +
           TwoDigits(static_cast<int>(std::floor(m))) + "'" +
           TwoDigits(static_cast<int>(std::floor(s))) + "\"" + (shown.west ? "W" : "E");
}

double TimerFractionOf(float Seconds) {
    const double t = Seconds;
    return t - std::floor(t);
}

float SecondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto whole = floor<seconds>(now.time_since_epoch());
    const std::time_t t = static_cast<std::time_t>(whole.count());
    std::tm local{};
    localtime_r(&t, &local);
    const double fraction = duration<double>(now.time_since_epoch() - whole).count();
    const double sinceMidnight =
        local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    return static_cast<float>(sinceMidnight);
}

double GetTimerFraction() { return TimerFractionOf(SecondsSinceMidnight()); }

}  // namespace velmora
