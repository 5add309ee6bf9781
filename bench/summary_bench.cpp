// frmMain.Command10_Click on the offscreen window: the summary report of one
// reading with a birth time, its documents read from the program's folder,
// written into the open summary viewer and painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

#include "app/frm_main.h"
#include "app/module1.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "windows/frm_summary.h"

namespace {

void BM_SummaryReport(benchmark::State& state) {
    velmora::frmMain& m = velmora::MainForm();
    m.Text1->setText(QStringLiteral("Ann Marie Lee"));
    m.Text2->setText(QStringLiteral("29"));
    m.Combo1->setCurrentIndex(12);
    m.Text4->setText(QStringLiteral("1980"));
    m.Text12->setText(QStringLiteral("06:00"));
    m.Latitude = 51;
    m.RunCalculation();
    int failures = 0;
    velmora::SetMsgBoxRecorder([&](const velmora::MsgBoxCall&) { ++failures; });
    for (auto _ : state) {
        m.Command10_Click();
        QCoreApplication::processEvents();
    }
    velmora::SetMsgBoxRecorder({});
    if (failures) state.SkipWithError("a document of the report could not be read");
    state.counters["bytes"] = double(velmora::SummaryForm().TextRTF().size());
}
BENCHMARK(BM_SummaryReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Outlives the program's lock file, which is released at exit.
    static QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    velmora::InstallPlatformLook();
    if (!velmora::Main("/s")) return 1;
    velmora::ProgramFolder = QStringLiteral(VELMORA_PROGRAM_DIR);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
