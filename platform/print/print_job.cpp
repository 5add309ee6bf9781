#include "platform/print/print_job.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
#include <QPrinter>
#include <QRunnable>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cmath>
#include <cups/cups.h>
#include <vector>

namespace velmora {
namespace {

// The text is laid out at the resolution of the program's own pixels, in
// which the boxes' fonts are sized; at a printer's finer one it would shrink.
constexpr int kLayoutDpi = 96;
// Blank paper on each side of the text, inside what the printer can reach.
constexpr double kMarginInches = 2 / 2.54;

// For a queue of the print system: true once the queue has taken the job.
// The toolkit hands the finished pages to the queue when the painter ends, on
// the painting thread, and keeps the queue's answer to itself; the print
// system's library keeps the last answer of each thread, which is read here.
class QueueAnswer {
public:
    explicit QueueAnswer(const QPrinter& printer)
        : queued_(printer.outputFormat() == QPrinter::NativeFormat) {
        if (!queued_) return;
        // Asking for the queue leaves this thread's last answer the queue's
        // own, not one of an earlier job, and finds a queue that has gone.
        const QByteArray queue = printer.printerName().section(QLatin1Char('/'), 0, 0).toLocal8Bit();
        if (queue.isEmpty()) return;
        cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), nullptr);
        found_ = dest != nullptr;
        cupsFreeDests(dest ? 1 : 0, dest);
    }
    bool Found() const { return !queued_ || found_; }
    bool Taken() const { return !queued_ || cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE; }

private:
    bool queued_;
    bool found_ = false;
};

// One laid-out line of the text, where it stands in the document.
struct PrintedLine {
    QTextLine line;
    QPointF origin;  // of its block's layout
    double top, bottom;
};

std::vector<PrintedLine> LaidOutLines(const QTextDocument& doc) {
    std::vector<PrintedLine> lines;
    // The documents are paragraphs in the document's one frame, so each
    // block's layout stands where the frame's coordinates place it.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double top = layout->position().y() + line.y();
            lines.push_back({line, layout->position(), top, top + line.height()});
        }
    }
    return lines;
}

// The lines of each page, [first, end) in document order: the lines standing
// on it, and one taller than a page on each page it reaches. (Qt's drawing of
// a block would also paint lines of the pages before and after, clipped away
// on paper but still in the file's text.)
std::vector<std::pair<std::size_t, std::size_t>> PageLines(const std::vector<PrintedLine>& lines,
                                                           double height) {
    // Qt counts in 64ths of a pixel, so a line moved to a page's top may
    // stand a hair above it.
    constexpr double kSlack = 1;
    const std::size_t pages =
        lines.empty() ? 1 : std::max(1.0, std::ceil((lines.back().bottom - kSlack) / height));
    std::vector<std::pair<std::size_t, std::size_t>> out(pages);
    for (std::size_t page = 0, first = 0; page < pages; ++page) {
        const double top = page * height;
        while (first < lines.size() && lines[first].bottom <= top + kSlack) ++first;
        std::size_t end = first;
        while (end < lines.size() && lines[end].top < top + height - kSlack) ++end;
        out[page] = {first, end};
    }
    return out;
}

bool PaintPages(QPrinter& printer, QTextDocument& doc) {
    const double margin = kMarginInches * kLayoutDpi;
    const QRectF area(margin, margin, printer.width() - 2 * margin, printer.height() - 2 * margin);
    if (area.width() <= 0 || area.height() <= 0) return false;
    // Pages of the paper's size: Qt moves each line that would cross a page's
    // end to the next page.
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDocumentMargin(0);
    doc.setPageSize(area.size());
    doc.pageCount();  // lays the whole text out
    const std::vector<PrintedLine> lines = LaidOutLines(doc);
    const auto pages = PageLines(lines, area.height());
    // The printer dialog's "last page first" is the program's to follow.
    const bool backwards = printer.pageOrder() == QPrinter::LastPageFirst;

    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // Black on white paper, whatever colours the desktop gives text.
    painter.setPen(Qt::black);
    for (std::size_t n = 0; n < pages.size(); ++n) {
        if (n > 0 && !printer.newPage()) return false;
        const std::size_t page = backwards ? pages.size() - 1 - n : n;
        const double top = page * area.height();
        painter.save();
        painter.translate(area.left(), area.top() - top);
        painter.setClipRect(QRectF(0, top, area.width(), area.height()));
        for (std::size_t i = pages[page].first; i < pages[page].second; ++i)
            lines[i].line.draw(&painter, lines[i].origin);
        painter.restore();
    }
    return painter.end() && printer.printerState() != QPrinter::Error;
}

class PrintJob : public QRunnable {
public:
    PrintJob(std::unique_ptr<QPrinter> printer, std::unique_ptr<QTextDocument> doc,
             std::function<void(bool)> done, QObject* replies)
        : printer_(std::move(printer)), doc_(std::move(doc)), done_(std::move(done)), replies_(replies) {}

    void run() override {
        doc_->moveToThread(QThread::currentThread());
        const bool printed = PrintDocument(*printer_, *doc_);
        doc_.reset();
        printer_.reset();
        QMetaObject::invokeMethod(
            replies_, [done = std::move(done_), printed] { done(printed); }, Qt::QueuedConnection);
    }

private:
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QTextDocument> doc_;
    std::function<void(bool)> done_;
    QObject* replies_;
};

}  // namespace

bool PrintDocument(QPrinter& printer, QTextDocument& doc) {
    if (!printer.isValid()) return false;
    printer.setResolution(kLayoutDpi);
    const QueueAnswer answer(printer);
    if (!answer.Found()) return false;
    return PaintPages(printer, doc) && answer.Taken();
}

void PrintInBackground(std::unique_ptr<QPrinter> printer, std::unique_ptr<QTextDocument> doc,
                       std::function<void(bool)> done) {
    // Answers go to the window thread through an object that lives there for
    // the rest of the run: it is never deleted under a job that replies late.
    static QObject* const replies = [] {
        auto* object = new QObject;
        // A job still being sent when the program ends is finished first,
        // while the fonts and the print system it uses are all still there.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, object,
                         [] { QThreadPool::globalInstance()->waitForDone(); });
        return object;
    }();
    QThreadPool::globalInstance()->start(
        new PrintJob(std::move(printer), std::move(doc), std::move(done), replies));
}

}  // namespace velmora
