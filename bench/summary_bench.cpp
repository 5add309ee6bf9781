// frmMain.Command10_Click on the offscreen window: the summary report of one
// reading with a birth time, its documents read from the program's folder,
// written into the open summary viewer and painted.
#include <benchmark/benchmark.h>

#include "bench/offscreen_app.h"

#include <QCoreApplication>

#include "app/frm_main.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/test_seam.h"
#include "windows/frm_summary.h"

namespace {

void BM_SummaryReport(benchmark::State& state) {
    velmora::frmMain& m = velmora::MainForm();
    velmora::bench::EnterReading(m, QStringLiteral("29"));
    m.RunCalculation();
    int failures = 0;
    velmora::test_seam::SetMsgBoxRecorder([&](const velmora::MsgBoxCall&) { ++failures; });
    for (auto _ : state) {
        m.Command10_Click();
        QCoreApplication::processEvents();
    }
    velmora::test_seam::SetMsgBoxRecorder({});
    if (failures) state.SkipWithError("a document of the report could not be read");
    state.counters["bytes"] = double(velmora::SummaryForm().TextRTF().size());
}
BENCHMARK(BM_SummaryReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return velmora::bench::RunOffscreenBenchmarks(argc, argv); }
