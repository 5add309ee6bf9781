#include "platform/print_job.h"

#include <QDir>
#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <QTemporaryFile>
#include <cups/cups.h>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// The print engine's key for the options the printer dialog adds from the
// queue's own settings (a list of name, value, name, value ...).
constexpr auto kQueueOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// The job options the toolkit would give the queue for this printer.
std::vector<std::pair<QByteArray, QByteArray>> JobOptions(const QPrinter& printer) {
    std::vector<std::pair<QByteArray, QByteArray>> options;
    const QPageLayout layout = printer.pageLayout();
    options.emplace_back("media", layout.pageSize().key().toLocal8Bit());
    const int copies = printer.copyCount();
    if (copies > 1) {
        options.emplace_back("copies", QByteArray::number(copies));
        if (printer.collateCopies()) options.emplace_back("Collate", "True");
    }
    switch (printer.duplex()) {
        case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
        case QPrinter::DuplexAuto:
            options.emplace_back("sides", layout.orientation() == QPageLayout::Portrait
                                              ? "two-sided-long-edge"
                                              : "two-sided-short-edge");
            break;
        case QPrinter::DuplexLongSide: options.emplace_back("sides", "two-sided-long-edge"); break;
        case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    }
    if (layout.orientation() == QPageLayout::Landscape) options.emplace_back("landscape", "true");
    QPrintEngine* engine = const_cast<QPrinter&>(printer).printEngine();
    const QStringList chosen = engine ? engine->property(kQueueOptions).toStringList() : QStringList();
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2)
        options.emplace_back(chosen[i].toLocal8Bit(), chosen[i + 1].toLocal8Bit());
    return options;
}

// The pages as the queue's printer would get them, written to a PDF file.
bool WriteSpoolFile(const QPrinter& printer, const QString& path,
                    const std::function<void(QPrinter&)>& paint) {
    QPrinter spool(QPrinter::ScreenResolution);
    spool.setOutputFormat(QPrinter::PdfFormat);
    spool.setOutputFileName(path);
    spool.setResolution(printer.resolution());
    spool.setPageLayout(printer.pageLayout());
    spool.setFullPage(printer.fullPage());
    spool.setColorMode(printer.colorMode());
    spool.setDocName(printer.docName());
    spool.setCreator(printer.creator());
    spool.setPrintRange(printer.printRange());
    spool.setPageRanges(printer.pageRanges());
    spool.setPageOrder(printer.pageOrder());
    // The queue makes the copies.
    spool.setCopyCount(1);
    paint(spool);
    return spool.printerState() != QPrinter::Error;
}

}  // namespace

bool PrintDocument(QPrinter& printer, const std::function<void(QPrinter&)>& paint) {
    if (!printer.isValid()) return false;
    if (printer.outputFormat() != QPrinter::NativeFormat || printer.printerName().isEmpty()) {
        paint(printer);
        return printer.printerState() != QPrinter::Error;
    }

    QTemporaryFile spool(QDir::tempPath() + QStringLiteral("/velmora-print-XXXXXX.pdf"));
    if (!spool.open()) return false;
    spool.close();
    if (!WriteSpoolFile(printer, spool.fileName(), paint)) return false;

    const auto options = JobOptions(printer);
    std::vector<cups_option_t> list;
    list.reserve(options.size());
    for (const auto& [name, value] : options)
        list.push_back(cups_option_t{const_cast<char*>(name.constData()),
                                     const_cast<char*>(value.constData())});
    // The queue's name without an instance ("queue/instance" names a set of
    // saved options, which the dialog has already read).
    const QByteArray queue = printer.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray file = QFile::encodeName(spool.fileName());
    const QByteArray title = printer.docName().toLocal8Bit();
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, queue.constData(), file.constData(),
                                   title.constData(), static_cast<int>(list.size()),
                                   list.empty() ? nullptr : list.data());
    return job > 0;
}

}  // namespace velmora
