// Every hour from 1900 to 2099 through the whole core: the ranges that the
// main window's tables rely on hold, and nothing is NaN or infinite.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/day_number.h"
#include "calc/sidereal.h"
#include "calc/sign_finder.h"
#include "calc/sun.h"
#include "core_setup.h"

namespace velmora {
namespace {

bool IsSignPosition(double p) { return p == 0 || (p >= 1 && p <= 13); }

TEST(CoreProperties, EveryHourFrom1900To2099) {
    test::SetUpCore();
    long hours = 0;
    long failures = 0;
    auto fail = [&](const DateTime& t, const char* what, double v) {
        if (++failures <= 10) {
            ADD_FAILURE() << what << " = " << v << " at " << t.Year << "-" << t.Month << "-"
                          << t.Day << " " << t.Hour << ":00 UT";
        }
    };
    for (DateTime t = test::At(1900, 1, 1); t.Year < 2100; t = t.AddHours(1), ++hours) {
        const double sun = CalcSunLongitude(t);
        if (!(sun > 0 && sun <= 360)) fail(t, "Sun longitude", sun);

        const auto zone = static_cast<std::int16_t>(hours % 25 - 12);
        const double mc = CalcMidheaven(t, zone);
        if (!(mc > 85 && mc < 265)) fail(t, "Midheaven", mc);

        const double asc = CalcAscendant(t, static_cast<double>(hours % 181 - 90));
        if (!std::isfinite(asc)) fail(t, "Ascendant", asc);
        const double node = CalcNorthNode(t);
        if (!(node >= 0 && node <= 360)) fail(t, "north node", node);

        const double days = CalcDayNumber(t, 0) + 0.5;
        for (std::int16_t i = 1; i <= 8; ++i) {
            const double p = CalcPlanetSignPosition(i, days);
            if (!IsSignPosition(p)) fail(t, "planet sign position", p);
        }
        const double moon = CalcMoonSignPosition(days);
        if (!IsSignPosition(moon)) fail(t, "Moon sign position", moon);
        const double sunSign = CalcSunSignPosition(days);
        if (!IsSignPosition(sunSign)) fail(t, "Sun sign position", sunSign);
    }
    EXPECT_EQ(hours, 73049 * 24);  // 200 years with 49 leap days (1900 has none)
    EXPECT_EQ(failures, 0);
}

}  // namespace
}  // namespace velmora
