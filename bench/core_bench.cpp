// The cost of one reading through the core: the Sun's longitude, the
// Ascendant, the Midheaven, the north node and the ten sign positions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "calc/day_number.h"
#include "calc/sidereal.h"
#include "calc/sign_finder.h"
#include "calc/solar_system.h"
#include "calc/sun.h"
#include "platform/text/datetime.h"
#include "tables/state.h"

namespace velmora {
namespace {

struct Birth {
    DateTime local;
    std::int16_t zone;
    double latitude;
};

std::vector<Birth> SampleBirths() {
    std::vector<Birth> births;
    DateTime t = DateTime::FromFields(1900, 1, 1, 0, 17);
    for (int i = 0; i < 1024; ++i, t = t.AddMinutes(102763)) {
        births.push_back({t, static_cast<std::int16_t>(i % 25 - 12), (i % 181) - 90.0});
    }
    return births;
}

void BM_Reading(benchmark::State& state) {
    Pi = 4 * std::atan(1.0);
    DegToRad = Pi / 180;
    InitSolarSystem();
    const std::vector<Birth> births = SampleBirths();
    std::size_t i = 0;
    for (auto _ : state) {
        const Birth& b = births[i++ % births.size()];
        const DateTime ut = ConvertToUniversalTime(b.local, b.zone);
        double sum = CalcSunLongitude(ut);
        sum += CalcAscendant(b.local.AddMinutes(-30), b.latitude);
        sum += CalcMidheaven(ut, b.zone);
        sum += CalcNorthNode(ut);
        const double days = CalcDayNumber(ut, 0) + 0.5;
        for (std::int16_t p = 1; p <= 8; ++p) sum += CalcPlanetSignPosition(p, days);
        sum += CalcMoonSignPosition(days);
        sum += CalcSunSignPosition(days);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_Reading);

}  // namespace
}  // namespace velmora
