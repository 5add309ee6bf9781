// The program started as a user starts it, on the offscreen platform, for the
// benchmarks that measure its windows.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/frm_main.h"
#include "app/module1.h"
#include "platform/widgets/fonts.h"

namespace velmora::bench {

// Types a reading with a birth time into the main window.
inline void EnterReading(frmMain& m, const QString& day) {
    m.Text1->setText(QStringLiteral("Ann Marie Lee"));
    m.Text2->setText(day);
    m.Combo1->setCurrentIndex(12);
    m.Text4->setText(QStringLiteral("1980"));
    m.Text12->setText(QStringLiteral("06:00"));
    m.Latitude = 51;
}

// Private settings and runtime folders, the application and Main, then the
// benchmarks of this program.
inline int RunOffscreenBenchmarks(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Outlives the program's lock file, which is released at exit.
    static QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    qputenv("XDG_RUNTIME_DIR", dir.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    InstallPlatformLook();
    if (!Main("/s")) return 1;
    // The documents lie in the program's folder, not beside the benchmark.
    ProgramFolder = QStringLiteral(VELMORA_PROGRAM_DIR);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}

}  // namespace velmora::bench
