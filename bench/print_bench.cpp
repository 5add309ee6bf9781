// Printing on the offscreen platform, to PDF files: the summary report of one
// reading as "Print" prints it, and a tall document (400,000 characters, which
// the box lays out in pages of its own) through the box.
//
// "Print" sends the job beside the window; stall_ms is the longest the window
// thread went without handling its events from the press until the job's
// answer (a 1 ms timer's longest gap). The same report printed on the window
// thread itself stalls it for the whole job.
#include <benchmark/benchmark.h>

#include "bench/offscreen_app.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPrinter>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>

#include "app/frm_main.h"
#include "platform/print/printing.h"
#include "platform/print/test_seam.h"
#include "platform/rtf/rich_text_box.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/test_seam.h"
#include "tests/windows/cups_queue.h"
#include "windows/frm_summary.h"

namespace {

QTemporaryDir& Out() {
    static QTemporaryDir dir;
    return dir;
}

void ShowSummary() {
    velmora::frmMain& m = velmora::MainForm();
    velmora::bench::EnterReading(m, QStringLiteral("29"));
    m.RunCalculation();
    m.Command10_Click();
    QCoreApplication::processEvents();
}

void PdfPrinter(QPrinter& printer, const char* name) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Out().filePath(QLatin1String(name)));
}

// Presses "Print" from a running event loop and runs it until the job has
// been answered; the longest gap between two ticks of a 1 ms timer meanwhile,
// in milliseconds.
double PrintMeasuringStall() {
    QEventLoop loop;
    QTimer tick;
    QElapsedTimer since;
    double longest = 0;
    bool pressed = false;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest = std::max(longest, since.nsecsElapsed() / 1e6);
        since.restart();
        if (!pressed) {
            pressed = true;
            velmora::SummaryForm().Command1_Click();
        } else if (QThreadPool::globalInstance()->activeThreadCount() == 0) {
            loop.quit();
        }
    });
    since.start();
    tick.start(1);
    loop.exec();
    QCoreApplication::processEvents();  // the job's answer
    return longest;
}

// Prints once an iteration through the chooser the caller put in place, and
// takes it away after, noting the longest stall of the window thread; a
// message box means the print failed.
void PrintEachIteration(benchmark::State& state) {
    int failures = 0;
    velmora::test_seam::SetMsgBoxRecorder([&](const velmora::MsgBoxCall&) { ++failures; });
    double stall = 0;
    for (auto _ : state) stall = std::max(stall, PrintMeasuringStall());
    velmora::test_seam::SetMsgBoxRecorder({});
    velmora::frmSummary::SetPrinterChooser({});
    if (failures) state.SkipWithError("printing failed");
    state.counters["stall_ms"] = stall;
}

void BM_PrintSummary(benchmark::State& state) {
    ShowSummary();
    velmora::frmSummary::SetPrinterChooser([](QPrinter& p, QWidget*, bool) {
        PdfPrinter(p, "summary.pdf");
        return true;
    });
    PrintEachIteration(state);
}
BENCHMARK(BM_PrintSummary)->Unit(benchmark::kMillisecond);

// The same to a queue of a print scheduler of the benchmark's own, which holds
// the jobs it takes.
velmora::testing::CupsQueue& Queue() {
    static velmora::testing::CupsQueue queue;
    return queue;
}
QString& NoQueue() {
    static QString why;
    return why;
}

void BM_PrintSummaryToQueue(benchmark::State& state) {
    velmora::testing::CupsQueue& queue = Queue();
    if (!NoQueue().isEmpty() || !queue.Stop()) {
        state.SkipWithError(qPrintable(QStringLiteral("no print queue: ") + NoQueue()));
        return;
    }
    ShowSummary();
    velmora::frmSummary::SetPrinterChooser([](QPrinter& p, QWidget*, bool) {
        p.setPrinterName(QString::fromLatin1(velmora::testing::CupsQueue::kName));
        return true;
    });
    PrintEachIteration(state);
    state.counters["jobs"] = double(queue.JobIds().size());
}
BENCHMARK(BM_PrintSummaryToQueue)->Unit(benchmark::kMillisecond);

void BM_PrintSummaryOnTheWindowThread(benchmark::State& state) {
    ShowSummary();
    for (auto _ : state) {
        QPrinter printer;
        PdfPrinter(printer, "summary_here.pdf");
        if (!velmora::PrintTextEdit(printer, velmora::SummaryForm().RichTextBox1()))
            state.SkipWithError("printing failed");
    }
}
BENCHMARK(BM_PrintSummaryOnTheWindowThread)->Unit(benchmark::kMillisecond);

void BM_PrintTallDocument(benchmark::State& state) {
    velmora::RichTextBox box;
    box.setFont(velmora::LayoutFont("Tahoma", 9));
    box.resize(480, 300);
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 8200; ++i) rtf += "A line of the interpretation text, long enough.\\par ";
    box.SetRtf(rtf + "}");
    for (auto _ : state) {
        QPrinter printer;
        PdfPrinter(printer, "tall.pdf");
        if (!velmora::PrintTextEdit(printer, box)) state.SkipWithError("printing failed");
    }
    state.counters["chars"] = double(box.Text().size());
}
BENCHMARK(BM_PrintTallDocument)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    velmora::test_seam::SetPrintingModuleFolder(QStringLiteral(VELMORA_PROGRAM_DIR));
    // Before anything in the process has asked the print system for printers.
    NoQueue() = Queue().Start();
    return velmora::bench::RunOffscreenBenchmarks(argc, argv);
}
