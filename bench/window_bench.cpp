// frmMain.RunCalculation on the offscreen window: typed inputs to every
// label, picture and bar of a reading.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/frm_main.h"
#include "app/module1.h"
#include "platform/fonts.h"

namespace {

void BM_RunCalculation(benchmark::State& state) {
    velmora::frmMain& m = velmora::MainForm();
    m.Text1->setText(QStringLiteral("Ann Marie Lee"));
    m.Text2->setText(QStringLiteral("25"));
    m.Combo1->setCurrentIndex(12);
    m.Text4->setText(QStringLiteral("1980"));
    m.Text12->setText(QStringLiteral("06:00"));
    m.Latitude = 51;
    for (auto _ : state) {
        m.RunCalculation();
        // Paint what changed, as the screen would.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_RunCalculation)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    velmora::InstallPlatformLook();
    if (!velmora::Main("/s")) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
