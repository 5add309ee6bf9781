// frmMain.RunCalculation on the offscreen window: typed inputs to every
// label, picture and bar of a reading.
#include <benchmark/benchmark.h>

#include "bench/offscreen_app.h"


#include "app/frm_main.h"

namespace {

void BM_RunCalculation(benchmark::State& state) {
    velmora::frmMain& m = velmora::MainForm();
    velmora::bench::EnterReading(m, QStringLiteral("25"));
    for (auto _ : state) {
        m.RunCalculation();
        // Paint what changed, as the screen would.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RunCalculation)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return velmora::bench::RunOffscreenBenchmarks(argc, argv); }
