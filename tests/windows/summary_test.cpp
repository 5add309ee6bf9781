// The summary report built from the real main window, and its viewer: sizing,
// keys and printing (to PDF files, through a chooser in place of the dialog).
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTimer>
#include <optional>
#include <string>
#include <vector>

#include "app/frm_main.h"
#include "platform/rtf/rich_text_box.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/program_names.h"
#include "tables/day_texts.h"
#include "tables/reading_tables.h"
#include "tables/state.h"
#include "tests/app/main_window_driver.h"
#include "tests/platform/print/pdf_pages.h"
#include "windows/frm_summary.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;
using testing::PdfPages;
using testing::PdfPageTexts;
using testing::WaitForPrintJobs;
using testing::Words;

namespace {

// A table text as the report inserts it.
std::string Esc(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\\' || c == '{' || c == '}') out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

std::string Bytes(const QString& s) { return s.toLatin1().toStdString(); }

// The lines of the report for the current reading, from the table of its
// lines; each document named here shows its own file name (see Markers).
struct Sections {
    std::string sunFile;
    std::optional<std::string> ascFile;
    std::string birthRoot;
    std::optional<std::string> birthCompound;
    std::string pathRoot;
    std::optional<std::string> pathCompound;
    std::string nameRoot;
    std::optional<std::string> nameCompound;
};

std::vector<std::string> ExpectedLines(const std::string& name, const Sections& s) {
    const int d = BirthDay, mo = BirthMonth;
    std::vector<std::string> l;
    l.push_back("{{\\b\\fs24 Summary for " + name + " }");
    l.push_back("");
    l.push_back("{\\B\\I\\fs22 Born on  ~" + Esc(DayTitle[d][mo]) + " ~}");
    l.insert(l.end(), {"", "", "{\\b STRENGTHS:}"});
    const std::string strengths = UpperAnsi(DayStrengths[d][mo]);
    const std::string weaknesses = UpperAnsi(DayWeaknesses[d][mo]);
    l.insert(l.end(), {Esc(strengths), "", "{\\b WEAKNESSES:}", Esc(weaknesses), ""});
    l.insert(l.end(), {"{\\b PRIMARY MODALITY:}", Esc(PrimaryModalityText), ""});
    l.insert(l.end(), {"{\\b PRIMARY ELEMENT:}", Esc(PrimaryElementText), "", ""});
    l.insert(l.end(), {"{\\b SUN SIGN:}", "", s.sunFile, ""});
    if (s.ascFile) l.insert(l.end(), {"{\\b ASCENDANT SIGN:}", *s.ascFile});
    l.push_back("");
    auto number = [&](const char* heading, const std::string& file) {
        l.insert(l.end(), {heading, file, ""});
    };
    number("{\\b BIRTH NUMBER - ROOT:}", s.birthRoot);
    if (s.birthCompound) number("{\\b BIRTH NUMBER - COMPOUND:}", *s.birthCompound);
    l.push_back("");
    number("{\\b LIFE PATH NUMBER - ROOT:}", s.pathRoot);
    if (s.pathCompound) number("{\\b LIFE PATH NUMBER - COMPOUND:}", *s.pathCompound);
    l.push_back("");
    number("{\\b NAME (DESTINY) NUMBER - ROOT:}", s.nameRoot);
    if (s.nameCompound) number("{\\b NAME (DESTINY) NUMBER - COMPOUND:}", *s.nameCompound);
    l.push_back("");
    l.push_back("{\\b MAJOR ARCANA - " + Esc(CardName[CardIndex]) + ":}");
    l.insert(l.end(), {Esc(CardText[CardIndex]), "", ""});
    l.push_back(std::string("{\\I\\fs17 Procuced by Velmora - ") + kProductWebPage + "}");
    l.push_back("");
    return l;
}

// The report cut at its line breaks; every line must end in " \line" and a
// line break, and the text in "}" alone.
std::vector<std::string> ReportLines(const QByteArray& rtf) {
    std::string s = rtf.toStdString();
    std::vector<std::string> lines;
    if (s.empty() || s.back() != '}') return {"<no final brace>"};
    s.pop_back();
    const std::string end = " \\line\r\n";
    std::size_t from = 0;
    while (from < s.size()) {
        const std::size_t at = s.find("\r\n", from);
        if (at == std::string::npos || at < from + 6 || s.compare(at - 6, end.size(), end) != 0)
            return {"<line without \\line: " + s.substr(from) + ">"};
        lines.push_back(s.substr(from, at - 6 - from));
        from = at + 2;
    }
    return lines;
}

}  // namespace

class SummaryTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmMain& m = ui.m;
    frmSummary& viewer = SummaryForm();
    QTemporaryDir markers;  // every document, holding only its own file name

    // Documents whose text is their file name, so the report shows which
    // document each section read.
    void Markers() {
        const QDir real(qEnvironmentVariable("VELMORA_TEST_PROGRAM_DIR"));
        const QStringList names = real.entryList({QStringLiteral("*.rtf")}, QDir::Files);
        QVERIFY(names.size() > 100);
        for (const QString& name : names) WriteDocument(name, "{\\rtf1\\ansi " + name.toLatin1() + "}");
        ProgramFolder = markers.path();
    }
    void WriteDocument(const QString& name, const QByteArray& rtf) {
        QFile f(markers.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(rtf);
    }

    void Read(const QString& name, const QString& day, int month, const QString& year,
              const QString& time, double latitude = 51) {
        ui.Reset();
        ui.Enter(name, day, month, year, time);
        m.Latitude = latitude;
        ui.Calculate();
        QVERIFY(app.messages.empty());
        app.messages.clear();
    }

    void Summary() {
        QVERIFY(m.Command10->isEnabled());
        QTest::mouseClick(m.Command10, Qt::LeftButton);
        QVERIFY(viewer.IsLoaded());
    }

    // The first time of day (whole hours) at which the reading has this Ascendant.
    QString TimeWithAscendant(const QString& sign) {
        for (int h = 0; h < 24; ++h) {
            const QString time = QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0'));
            Read(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"), time);
            if (m.Label31->Caption() == sign) return time;
        }
        return QString();
    }

    static std::optional<std::string> Doc(TextBox* box) {
        if (box->text().isEmpty()) return std::nullopt;
        return Bytes(box->text()) + ".rtf";
    }

private slots:
    void initTestCase() {
        ui.Start(app);
        Markers();
    }
    void init() { app.messages.clear(); }
    void cleanup() {
        viewer.Unload();
        QCoreApplication::processEvents();
        ProgramFolder = markers.path();
        frmSummary::SetPrinterChooser({});
    }

    void reportsFollowTheTableOfLines() {
        struct Case {
            const char* name;
            const char* day;
            int month;
            const char* year;
            const char* time;
            const char* sunFile;
            const char* ascFile;  // nullptr: no Ascendant section
            bool compounds;       // every compound section present, or none
        };
        const Case cases[] = {
            {"JOHN", "25", 12, "1980", "06:00", "Capricn1.rtf", "AQUARIUS.rtf", true},
            {"JOHN", "25", 12, "1980", "", "Capricn1.rtf", nullptr, true},
            // Day 1, path 1 + 1 + 2, and a name of value 6: no compound at all.
            {"ADA", "1", 1, "2000", "", "Capricn2.rtf", nullptr, false},
            {"ADA", "1", 1, "2000", "12:00", "Capricn2.rtf", "", false},
        };
        for (const Case& c : cases) {
            Read(QString::fromLatin1(c.name), QString::fromLatin1(c.day), c.month,
                 QString::fromLatin1(c.year), QString::fromLatin1(c.time));
            Summary();
            QVERIFY2(app.messages.empty(), c.name);
            QCOMPARE(Bytes(m.Text7->text()).empty(), !c.compounds);
            QCOMPARE(Bytes(m.Text13->text()).empty(), !c.compounds);
            QCOMPARE(Bytes(m.Text5->text()).empty(), !c.compounds);
            Sections s{c.sunFile, std::nullopt, Bytes(m.Text6->text()) + ".rtf", Doc(m.Text7),
                       Bytes(m.Text14->text()) + ".rtf", Doc(m.Text13),
                       Bytes(m.Text3->text()) + ".rtf", Doc(m.Text5)};
            if (c.ascFile) {
                QVERIFY(!m.Label31->Caption().isEmpty());
                s.ascFile = *c.ascFile ? std::string(c.ascFile) : Bytes(m.Label31->Caption()) + ".rtf";
            } else {
                QVERIFY(m.Label31->Caption().isEmpty());
            }
            const auto lines = ReportLines(viewer.TextRTF());
            const auto expected = ExpectedLines(c.name, s);
            QCOMPARE(lines.size(), expected.size());
            for (std::size_t i = 0; i < lines.size(); ++i)
                QCOMPARE(QString::fromLatin1(lines[i]), QString::fromLatin1(expected[i]));
            QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral(" ") + c.name);
            // The viewer shows the report as text, the footer last.
            QVERIFY(viewer.RichTextBox1().Text().startsWith(QStringLiteral("Summary for ") + c.name));
            QVERIFY(viewer.RichTextBox1().Text().contains(
                QStringLiteral("Procuced by Velmora - ") + kProductWebPage));
        }
    }

    void signDocumentsAndTheNameWithoutValue() {
        // The Ascendant's exceptions to its name in capitals.
        for (auto [sign, file] : {std::pair{"SAGITTARIUS", "Sagitt.rtf"}, {"CAPRICORN", "Capricrn.rtf"}}) {
            const QString time = TimeWithAscendant(QString::fromLatin1(sign));
            QVERIFY2(!time.isEmpty(), sign);
            Summary();
            const auto lines = ReportLines(viewer.TextRTF());
            const auto at = std::find(lines.begin(), lines.end(), "{\\b ASCENDANT SIGN:}");
            QVERIFY(at != lines.end() && at + 1 != lines.end());
            QCOMPARE(QString::fromLatin1(at[1]), QString::fromLatin1(file));
            // The Sun section reads the Sun-period document, never a sign document.
            const auto sun = std::find(lines.begin(), lines.end(), "{\\b SUN SIGN:}");
            QCOMPARE(QString::fromLatin1(sun[2]), QStringLiteral("Capricn1.rtf"));
        }
        // No letter value: the name number 0 reads 0.rtf.
        Read(QStringLiteral("?!"), QStringLiteral("25"), 12, QStringLiteral("1980"), QString());
        QCOMPARE(m.Text3->text(), QStringLiteral("0"));
        Summary();
        const auto lines = ReportLines(viewer.TextRTF());
        const auto at = std::find(lines.begin(), lines.end(), "{\\b NAME (DESTINY) NUMBER - ROOT:}");
        QVERIFY(at != lines.end());
        QCOMPARE(QString::fromLatin1(at[1]), QStringLiteral("0.rtf"));
    }

    void insertedTextsShowAsTyped() {
        // A document of two paragraphs with markup characters in its text, and
        // a name with a brace, a backslash and a letter Windows-1252 lacks.
        WriteDocument(QStringLiteral("Capricn1.rtf"), "{\\rtf1 one \\{x\\} \\\\y\\par two}");
        const QString name = QStringLiteral("Ann} {\\b Lee\\ \u0394");
        Read(name, QStringLiteral("25"), 12, QStringLiteral("1980"), QString());
        Summary();
        WriteDocument(QStringLiteral("Capricn1.rtf"), "{\\rtf1\\ansi Capricn1.rtf}");
        QVERIFY(app.messages.empty());
        const auto lines = ReportLines(viewer.TextRTF());
        QCOMPARE(QString::fromLatin1(lines[0]),
                 QStringLiteral("{{\\b\\fs24 Summary for Ann\\} \\{\\\\b Lee\\\\ \\u916? }"));
        const auto sun = std::find(lines.begin(), lines.end(), "{\\b SUN SIGN:}");
        QVERIFY(sun != lines.end());
        QCOMPARE(QString::fromLatin1(sun[2]), QStringLiteral("one \\{x\\} \\\\y"));
        QCOMPARE(QString::fromLatin1(sun[3]), QStringLiteral("two"));
        QCOMPARE(QString::fromLatin1(sun[4]), QString());
        // The whole report reaches the viewer, each text as it was (the blank
        // before each line break is the report's own).
        const QString shown = viewer.RichTextBox1().Text();
        QVERIFY(shown.startsWith(QStringLiteral("Summary for ") + name + QStringLiteral("  \r\n")));
        QVERIFY(shown.contains(QStringLiteral(" \r\none {x} \\y \r\ntwo \r\n")));
        QVERIFY(shown.contains(QStringLiteral("Procuced by Velmora")));
        QCOMPARE(viewer.Window()->windowTitle(), QStringLiteral(" ") + name);
    }

    void missingDocumentsAreReportedOnceEach() {
        Read(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"),
             QStringLiteral("06:00"));
        QVERIFY(QFile::rename(markers.filePath("Capricn1.rtf"), markers.filePath("gone1")));
        QVERIFY(QFile::rename(markers.filePath("7.rtf"), markers.filePath("gone2")));
        Summary();
        QVERIFY(QFile::rename(markers.filePath("gone1"), markers.filePath("Capricn1.rtf")));
        QVERIFY(QFile::rename(markers.filePath("gone2"), markers.filePath("7.rtf")));
        QCOMPARE(m.Text6->text(), QStringLiteral("7"));
        QCOMPARE(app.messages.size(), std::size_t(2));
        for (const MsgBoxCall& call : app.messages) {
            QCOMPARE(call.text, QStringLiteral("An error occurred whilst opening a file"));
            QCOMPARE(call.icon, MsgIcon::Critical);
            QCOMPARE(call.title, QStringLiteral("Velmora"));
        }
        // Each failed section keeps its heading over an empty text, not the
        // text of the document read before it; the rest is complete.
        const auto lines = ReportLines(viewer.TextRTF());
        const auto sun = std::find(lines.begin(), lines.end(), "{\\b SUN SIGN:}");
        QVERIFY(sun != lines.end());
        QCOMPARE(QString::fromLatin1(sun[2]), QString());
        const auto birth = std::find(lines.begin(), lines.end(), "{\\b BIRTH NUMBER - ROOT:}");
        QVERIFY(birth != lines.end());
        QCOMPARE(QString::fromLatin1(birth[1]), QString());
        const auto asc = std::find(lines.begin(), lines.end(), "{\\b ASCENDANT SIGN:}");
        QCOMPARE(QString::fromLatin1(asc[1]), QStringLiteral("AQUARIUS.rtf"));
        QCOMPARE(QString::fromLatin1(lines.back()), QString());
        QVERIFY(viewer.RichTextBox1().Text().contains(QStringLiteral("Procuced by")));
    }

    void aNewReportReplacesTheOpenOne() {
        Read(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"), QString());
        Summary();
        QWidget* window = viewer.Window();
        window->resize(window->size() + QSize(40, 30));
        const QSize size = window->size();
        Read(QStringLiteral("ADA"), QStringLiteral("1"), 1, QStringLiteral("2000"), QString());
        Summary();
        QCOMPARE(viewer.Window(), window);
        QCOMPARE(window->size(), size);
        QCOMPARE(window->windowTitle(), QStringLiteral(" ADA"));
        QVERIFY(viewer.RichTextBox1().Text().startsWith(QStringLiteral("Summary for ADA ")));
        QVERIFY(!viewer.RichTextBox1().Text().contains(QStringLiteral("JOHN")));
    }

    void viewerSizesAndKeys() {
        Read(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"), QString());
        Summary();
        QWidget* w = viewer.Window();
        QVERIFY(w->windowFlags() & Qt::Tool);
        QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(w->size(), QSize(Twips(9150), Twips(5085)));
        RichTextBox& box = viewer.RichTextBox1();
        Button& print = viewer.Command1();
        QCOMPARE(box.palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(box.font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(box.font().pixelSize(), 12);
        QCOMPARE(print.text(), QStringLiteral("Print"));
        QCOMPARE(print.size(), QSize(Twips(1215), Twips(320)));
        // Outer sizes: the client area with the frame and the title bar.
        auto fits = [&] {
            const int W = w->width() * 15 + 120, H = w->height() * 15 + 390;
            return box.geometry() == QRect(0, 0, Twips(W - 120), Twips(H - 790)) &&
                   print.pos() == QPoint(Twips(W - 1590), Twips(H - 750));
        };
        QVERIFY(fits());
        w->resize(w->size() + QSize(150, 90));
        QTRY_VERIFY(w->width() == Twips(9150) + 150 && fits());
        // The smallest window still holds the whole button and a box of no height.
        w->resize(1, 1);
        QTRY_VERIFY(w->width() < Twips(9150) && fits());
        QVERIFY(box.height() >= 0);
        QVERIFY(w->rect().contains(print.geometry()));

        // Enter prints from anywhere, Esc closes from anywhere.
        int prints = 0;
        frmSummary::SetPrinterChooser([&](QPrinter&, QWidget*, bool) {
            ++prints;
            return false;
        });
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Return);
        QTest::keyClick(&print, Qt::Key_Enter);
        QTest::keyClick(&box, Qt::Key_A);
        QCOMPARE(prints, 2);
        QVERIFY(viewer.IsLoaded());
        QTest::keyClick(&box, Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!viewer.IsLoaded());
        QVERIFY(viewer.TextRTF().isEmpty());
        Summary();
        QTest::keyClick(&viewer.Command1(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        QVERIFY(!viewer.IsLoaded());
    }

    void printsTheWholeTextOrTheSelection() {
        AppFixture::UseProgramFolder();  // the real documents: a report of several pages
        Read(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"),
             QStringLiteral("06:00"));
        Summary();
        QTemporaryDir out;
        QString target;
        bool offered = true, accept = true;
        frmSummary::SetPrinterChooser([&](QPrinter& p, QWidget*, bool selectionOffered) {
            offered = selectionOffered;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(target);
            return accept;
        });
        RichTextBox& box = viewer.RichTextBox1();

        // "Print" as the user presses it; the job is done a moment later.
        auto print = [&](const char* file) {
            target = out.filePath(QLatin1String(file));
            QTest::mouseClick(&viewer.Command1(), Qt::LeftButton);
            WaitForPrintJobs();
        };

        print("all.pdf");
        QVERIFY(!offered);
        const int allPages = PdfPages(target);
        QVERIFY2(allPages >= 2, qPrintable(QString::number(allPages)));
        // Every page holds the box's text and nothing else: no page numbers.
        QCOMPARE(Words(PdfPageTexts(target).join(QLatin1Char(' '))), Words(box.Text()));

        QTextCursor c(box.document());
        c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 3);
        box.setTextCursor(c);
        print("selection.pdf");
        QVERIFY(offered);
        const QStringList selectionPages = PdfPageTexts(target);
        QCOMPARE(selectionPages.size(), 1);
        QCOMPARE(Words(selectionPages[0]), Words(QStringLiteral("Summary for JOHN")));

        // A cancelled choice prints nothing and says nothing.
        accept = false;
        print("cancelled.pdf");
        QVERIFY(!QFile::exists(target));
        QVERIFY(app.messages.empty());

        // A printer that fails: one message, and the window goes on working.
        accept = true;
        const QByteArray report = viewer.TextRTF();
        print("no/such/folder/x.pdf");
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, QStringLiteral("An error occurred whilst printing"));
        QCOMPARE(app.messages[0].icon, MsgIcon::Critical);
        QVERIFY(viewer.IsLoaded());
        QCOMPARE(viewer.TextRTF(), report);
        box.setTextCursor(QTextCursor(box.document()));
        print("again.pdf");
        QCOMPARE(PdfPages(target), allPages);
        QCOMPARE(app.messages.size(), std::size_t(1));
    }

    void thePrinterDialogOffersNoPageRange() {
        Read(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"), QString());
        Summary();
        RichTextBox& box = viewer.RichTextBox1();
        for (bool selected : {false, true}) {
            QTextCursor c(box.document());
            if (selected) c.movePosition(QTextCursor::NextWord, QTextCursor::KeepAnchor, 2);
            box.setTextCursor(c);
            bool seen = false, pageRange = true, selection = !selected, rangeEnabled = true;
            // Read once the dialog has settled on screen, then cancelled.
            QTimer::singleShot(200, [&] {
                auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                seen = true;
                pageRange = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
                selection = dialog->testOption(QAbstractPrintDialog::PrintSelection) &&
                            dialog->printRange() == QAbstractPrintDialog::Selection;
                auto* range = dialog->findChild<QRadioButton*>(QStringLiteral("printRange"));
                rangeEnabled = range && range->isEnabled();
                dialog->reject();
            });
            QTest::mouseClick(&viewer.Command1(), Qt::LeftButton);
            QVERIFY(seen);
            QVERIFY(!pageRange);
            QCOMPARE(selection, selected);
            QVERIFY(!rangeEnabled);
            QVERIFY(app.messages.empty());
        }
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::SummaryTest)
#include "summary_test.moc"
