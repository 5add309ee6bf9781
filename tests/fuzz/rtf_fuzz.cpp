// libFuzzer entry point for our RTF reader: the parsing core and the building
// and layout of the QTextDocument that the rich-text box shows. Built and run
// by run_rtf_fuzz.sh, not by the normal build.
#include <QAbstractTextDocumentLayout>
#include <QByteArray>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/rtf/rtf_parser.h"
#include "platform/rtf/rtf_reader.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Layout needs fonts, and fonts need a GUI application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The core's result must hang together: runs inside the text, paragraphs
    // covering the runs in order.
    const velmora::rtf::Document doc = velmora::rtf::Parse(bytes);
    if (doc.paragraphs.empty()) std::abort();
    std::size_t nextRun = 0, textEnd = 0;
    for (const auto& para : doc.paragraphs) {
        if (para.firstRun != nextRun || para.firstRun + para.runCount > doc.runs.size())
            std::abort();
        nextRun += para.runCount;
    }
    for (const auto& run : doc.runs) {
        if (run.start != textEnd || run.length == 0) std::abort();
        textEnd += run.length;
        (void)doc.FontName(run.format.font);
        (void)doc.Color(run.format.color);
        (void)doc.Color(run.format.background);
    }
    if (textEnd != doc.text.size()) std::abort();

    // What the box does with the same bytes, laid out as it would be shown.
    QTextDocument qdoc;
    qdoc.setUndoRedoEnabled(false);
    const velmora::TextHeight height =
        velmora::ReadRichText(QByteArray::fromRawData(bytes.data(), qsizetype(size)), qdoc);
    // As the box does: in pages for a document that could stand very tall.
    qdoc.setTextWidth(400);
    if (velmora::NeedsPages(height)) qdoc.setPageSize(QSizeF(400, velmora::kPageHeight));
    (void)qdoc.documentLayout()->documentSize();
    (void)qdoc.toPlainText();
    return 0;
}
