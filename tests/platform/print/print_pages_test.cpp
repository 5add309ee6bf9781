// The pages a rich-text box prints: as many sheets as its text needs, also for
// a document the box lays out in pages of its own, each page holding its own
// lines and nothing else, in the order the printer asks for.
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include "platform/print/printing.h"
#include "platform/print/test_seam.h"
#include "platform/rtf/rich_text_box.h"
#include "platform/widgets/fonts.h"
#include "tests/platform/print/pdf_pages.h"

namespace velmora {

using testing::PdfPages;
using testing::PdfPageTexts;
using testing::Words;

namespace {

// Numbered paragraphs, each one short line: "L00001 ..." and so on.
QByteArray NumberedParagraphs(int count, const QByteArray& filler) {
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 1; i <= count; ++i) rtf += "L" + QByteArray::number(i).rightJustified(5, '0') + " " + filler + "\\par ";
    return rtf + "}";
}

// The paragraph numbers on each page, in the order they stand.
QList<QList<int>> NumbersByPage(const QStringList& pages) {
    static const QRegularExpression number(QStringLiteral("L(\\d{5})"));
    QList<QList<int>> out;
    for (const QString& page : pages) {
        QList<int> numbers;
        for (auto it = number.globalMatch(page); it.hasNext();) numbers << it.next().captured(1).toInt();
        out << numbers;
    }
    return out;
}

// How much of a printed page is ink, as the PDF tools draw it at 20 dpi.
int DarkPixels(const QString& pdf, int page) {
    const QString base = pdf + QStringLiteral(".page");
    testing::PdfTool("pdftoppm", {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-gray"),
                                  QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(page),
                                  QStringLiteral("-l"), QString::number(page), pdf, base});
    const QImage image(base + QStringLiteral(".pgm"));
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}

}  // namespace

class PrintPagesTest : public QObject {
    Q_OBJECT
    QTemporaryDir out;
    RichTextBox box;

    // The box's text printed to a PDF file on A4, as the printing module prints it.
    QString Print(const char* name, QPrinter::PageOrder order = QPrinter::FirstPageFirst) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrder(order);
        const QString file = out.filePath(QLatin1String(name));
        printer.setOutputFileName(file);
        [&] { QVERIFY(box.Print(&printer)); }();
        return file;
    }

private slots:
    void initTestCase() {
        test_seam::SetPrintingModuleFolder(qEnvironmentVariable("VELMORA_TEST_PROGRAM_DIR"));
        box.setFont(LayoutFont("Tahoma", 9));
        box.resize(480, 300);
        box.show();
    }

    void aTallDocumentPrintsOnAsManySheetsAsItsTextNeeds() {
        // 8,000 paragraphs, 400,000 characters: the box lays them out in pages
        // of its own, which must not reach the paper as one squeezed sheet.
        const int count = 8000;
        box.SetRtf(NumberedParagraphs(count, QByteArray("of the interpretation text").leftJustified(42, '.')));
        QVERIFY(box.Text().size() >= 400'000);
        QVERIFY(box.document()->pageSize().height() > 0);  // the box's own tall pages

        const QString file = Print("tall.pdf");
        const QStringList pages = PdfPageTexts(file);
        QCOMPARE(PdfPages(file), pages.size());
        const QList<QList<int>> numbers = NumbersByPage(pages);
        // Every paragraph once, in order, and every full page holding as many
        // lines as an A4 page holds at the box's size of type.
        QList<int> all;
        for (const QList<int>& page : numbers) all << page;
        QCOMPARE(all.size(), count);
        for (int i = 0; i < count; ++i) QCOMPARE(all[i], i + 1);
        for (qsizetype p = 0; p + 1 < numbers.size(); ++p)
            QVERIFY2(numbers[p].size() >= 50 && numbers[p].size() <= 80,
                     qPrintable(QStringLiteral("page %1: %2 lines").arg(p + 1).arg(numbers[p].size())));
    }

    void pagesHoldTheirOwnLinesAndNothingElse() {
        // Long paragraphs that run over page ends: no line is on two pages
        // (not even clipped away), and nothing but the text is on any.
        QByteArray long_(2000, 'x');
        for (int i = 0; i < long_.size(); i += 9) long_[i] = ' ';
        box.SetRtf(NumberedParagraphs(60, long_));
        const QStringList pages = PdfPageTexts(Print("paragraphs.pdf"));
        QVERIFY2(pages.size() >= 3, qPrintable(QString::number(pages.size())));
        QCOMPARE(Words(pages.join(QLatin1Char(' '))), Words(box.Text()));
    }

    void lastPageFirstWhenThePrinterAsks() {
        box.SetRtf(NumberedParagraphs(200, "line"));
        const QStringList forwards = PdfPageTexts(Print("forwards.pdf"));
        QVERIFY(forwards.size() >= 3);
        QStringList reversed(forwards.rbegin(), forwards.rend());
        QCOMPARE(PdfPageTexts(Print("backwards.pdf", QPrinter::LastPageFirst)), reversed);
    }

    void aLineTallerThanThePaperGoesOnEachPageItReaches() {
        // 1000-point type: the letter's line stands taller than an A4 page.
        box.SetRtf("{\\rtf1\\fs2000 W\\par}");
        const QString file = Print("giant.pdf");
        QCOMPARE(PdfPages(file), 2);
        for (int page = 1; page <= 2; ++page)
            QVERIFY2(DarkPixels(file, page) > 100, qPrintable(QString::number(page)));
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::PrintPagesTest)
#include "print_pages_test.moc"
