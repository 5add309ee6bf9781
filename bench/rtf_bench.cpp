// The rich-text box with large documents: reading 20 MB of RTF into the box,
// and laying it out as the viewer shows it. Three kinds of document: ordinary
// text (paragraphs of prose with some formatting), 1.4 million empty
// paragraphs, and one long paragraph of alternating bold and italic runs.
//
//   bench_rtf [--benchmark_filter=...]
//
// VELMORA_RTF_BENCH_MB sets the size of the documents (20 by default); the
// empty paragraphs scale with it (1.4 million at 20 MB). Each case reports the
// input size and the memory the process holds afterwards (rss_MB).
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QTextDocument>
#include <cstdlib>
#include <memory>

#include "platform/rtf/rich_text_box.h"

namespace {

enum Kind : int { kOrdinary, kEmptyParagraphs, kAlternatingRuns };

qsizetype TargetBytes() {
    const QByteArray mb = qgetenv("VELMORA_RTF_BENCH_MB");
    const double size = mb.isEmpty() ? 20.0 : mb.toDouble();
    return qsizetype(size * 1024 * 1024);
}

QByteArray Repeat(const QByteArray& head, const QByteArray& unit, qsizetype count) {
    QByteArray rtf = head;
    rtf.reserve(head.size() + unit.size() * count + 1);
    for (qsizetype i = 0; i < count; ++i) rtf += unit;
    rtf += '}';
    return rtf;
}

const QByteArray kHeader =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Tahoma;}"
    "{\\f1\\froman\\fcharset0 Times New Roman;}}\\viewkind4\\uc1\\pard\\f0\\fs20 ";

QByteArray Make(Kind kind) {
    const qsizetype bytes = TargetBytes();
    switch (kind) {
        case kOrdinary: {
            // A centred bold heading and five justified paragraphs of some 900
            // characters, with italics, an escape and a symbol word.
            QByteArray body = "\\pard\\sa120\\qj\\fi360 {\\i Aries} opens the year. ";
            for (int s = 0; s < 6; ++s)
                body += "The Sun moves through the twelve signs in a year, and each sign "
                        "colours the caf\\'e9 talk of its season \\endash  so it was said. ";
            body += "\\par\r\n";
            const QByteArray unit =
                "\\pard\\sa120\\qc\\b Fire and its signs\\b0\\par\r\n" + body.repeated(5);
            return Repeat(kHeader, unit, bytes / unit.size());
        }
        case kEmptyParagraphs: {
            const QByteArray unit = "\\pard\\ql \\par\r\n";
            const qsizetype count = qsizetype(1'400'000.0 * bytes / (20.0 * 1024 * 1024));
            return Repeat(kHeader, unit, count);
        }
        case kAlternatingRuns: {
            const QByteArray unit = "{\\b bold }{\\i italic }";
            return Repeat(kHeader, unit, bytes / unit.size());
        }
    }
    return {};
}

double ResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    return 0;
}

// A box of the viewer's size, which lays its document out at its own width.
std::unique_ptr<velmora::RichTextBox> Box() {
    auto box = std::make_unique<velmora::RichTextBox>();
    box->resize(620, 480);
    return box;
}

// What the viewer lays out: every block, as far as the scroll bar reaches.
void LayOut(velmora::RichTextBox& box) {
    benchmark::DoNotOptimize(box.document()->documentLayout()->documentSize());
}

void BM_Load(benchmark::State& state) {
    const QByteArray rtf = Make(Kind(state.range(0)));
    for (auto _ : state) {
        auto box = Box();
        box->SetRtf(rtf);
        state.PauseTiming();  // the box's teardown is not part of loading
        state.counters["rss_MB"] = ResidentMegabytes();
        state.counters["blocks"] = box->document()->blockCount();
        box.reset();
        state.ResumeTiming();
    }
    state.counters["input_MB"] = rtf.size() / 1048576.0;
}

void BM_Layout(benchmark::State& state) {
    const QByteArray rtf = Make(Kind(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto box = Box();
        box->SetRtf(rtf);
        state.ResumeTiming();
        LayOut(*box);
        state.PauseTiming();
        state.counters["rss_MB"] = ResidentMegabytes();
        state.counters["blocks"] = box->document()->blockCount();
        box.reset();
        state.ResumeTiming();
    }
    state.counters["input_MB"] = rtf.size() / 1048576.0;
}

void Kinds(benchmark::internal::Benchmark* b) {
    b->ArgName("kind")->Arg(kOrdinary)->Arg(kEmptyParagraphs)->Arg(kAlternatingRuns);
    b->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(BM_Load)->Apply(Kinds);
BENCHMARK(BM_Layout)->Apply(Kinds);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
