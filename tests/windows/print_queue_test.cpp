// Printing the summary to a real print queue through the printer dialog: the
// dialog as it comes for a queue of the print system, a queue that refuses
// the job, a job as the queue holds it (the box's text and nothing more, the
// window's caption, the copies and option chosen), and the dialog confirmed in
// each way, also after its summary window has closed.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "platform/rtf/rich_text_box.h"
#include "tests/app/main_window_driver.h"
#include "tests/platform/print/pdf_pages.h"
#include "tests/windows/cups_queue.h"
#include "windows/frm_summary.h"

namespace velmora {

using testing::AppFixture;
using testing::CupsQueue;
using testing::MainWindowDriver;
using testing::PdfPages;
using testing::PdfPageTexts;
using testing::PdfTitle;
using testing::WaitForPrintJobs;
using testing::Words;

namespace {

// A click where the user sees the control: on the widget the window finds at
// the control's visible centre.
void ClickSeen(QWidget* control) {
    QVERIFY(control->isVisible() && control->isEnabled());
    QWidget* window = control->window();
    const QPoint centre = control->mapTo(window, control->rect().center());
    QWidget* hit = window->childAt(centre);
    QVERIFY2(hit == control || control->isAncestorOf(hit), hit ? hit->metaObject()->className() : "nothing");
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, centre));
}

}  // namespace

class PrintQueueTest : public QObject {
    Q_OBJECT
    CupsQueue queue;
    AppFixture app;
    MainWindowDriver ui;
    frmSummary& viewer = SummaryForm();

    // "Print" in the summary window, then `body` in the printer dialog it
    // opens; a dialog the body leaves open is cancelled. Returns once the job,
    // if any, has been answered.
    bool InPrinterDialog(const std::function<void(QPrintDialog*)>& body) {
        bool seen = false;
        QTimer poll;
        QElapsedTimer waited;
        waited.start();
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                if (waited.elapsed() > 10000) poll.stop();
                return;
            }
            poll.stop();
            seen = true;
            body(dialog);
            if (QApplication::activeModalWidget() == dialog) dialog->reject();
        });
        poll.start(20);
        ClickSeen(&viewer.Command1());
        WaitForPrintJobs();
        return seen;
    }

    static QComboBox* Printers(QPrintDialog* d) { return d->findChild<QComboBox*>(QStringLiteral("printers")); }
    static void Confirm(QPrintDialog* d) {
        auto* buttons = d->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        ClickSeen(buttons->button(QDialogButtonBox::Ok));
    }
    static void ConfirmWithEnter(QPrintDialog* d) {
        QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
    }
    static void ChooseQueue(QPrintDialog* d) {
        QComboBox* printers = Printers(d);
        QVERIFY(printers);
        const int at = printers->findText(QString::fromLatin1(CupsQueue::kName));
        QVERIFY(at >= 0);
        printers->setCurrentIndex(at);
    }
    // The dialog's lower half, where copies and the page set are chosen.
    static void ShowOptions(QPrintDialog* d) {
        for (auto* button : d->findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral("Options")) && button->isVisible()) {
                ClickSeen(button);
                break;
            }
        QTRY_VERIFY(d->findChild<QSpinBox*>(QStringLiteral("copies"))->isVisible());
    }

private slots:
    void initTestCase() {
        const QString why = queue.Start();
        if (!why.isEmpty()) QSKIP(qPrintable(QStringLiteral("no print queue can be started here: ") + why));
        ui.Start(app);
        ui.Enter(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"),
                 QStringLiteral("06:00"));
        ui.Calculate();
    }
    void init() {
        if (!viewer.IsLoaded()) QTest::mouseClick(ui.m.Command10, Qt::LeftButton);
        QVERIFY(viewer.IsLoaded());
        QVERIFY(QTest::qWaitForWindowExposed(viewer.Window()));
        app.messages.clear();
    }

    void pageChoiceStaysOffForAQueue() {
        QStringList on;
        bool pagesFieldThere = false;
        auto enabledPageControls = [&](QPrintDialog* d) {
            QStringList out;
            for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                                     "printCurrentPage"})
                if (auto* w = d->findChild<QWidget*>(QLatin1String(name)); w && w->isEnabled())
                    out << QLatin1String(name);
            return out;
        };
        QVERIFY(InPrinterDialog([&](QPrintDialog* d) {
            QCOMPARE(Printers(d)->currentText(), QString::fromLatin1(CupsQueue::kName));
            // The queue's own "Pages" field is there, and off.
            pagesFieldThere = d->findChild<QLineEdit*>(QStringLiteral("pagesLineEdit")) != nullptr;
            on << enabledPageControls(d);
            // Choosing the file printer and the queue again switches nothing on.
            Printers(d)->setCurrentIndex(Printers(d)->count() - 1);
            on << enabledPageControls(d);
            ChooseQueue(d);
            on << enabledPageControls(d);
        }));
        QVERIFY(pagesFieldThere);
        QCOMPARE(on, QStringList());
        QVERIFY(app.messages.empty());
    }

    void aQueueThatRefusesTheJobSaysSo() {
        QVERIFY(queue.Reject());
        QVERIFY(InPrinterDialog([](QPrintDialog* d) {
            ChooseQueue(d);
            Confirm(d);
        }));
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, QStringLiteral("An error occurred whilst printing"));
        QCOMPARE(app.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(queue.Jobs(), QStringList());
        QVERIFY(viewer.IsLoaded());
        QVERIFY(queue.Accept());
    }

    void theQueueHoldsTheBoxTextUnderTheCaptionWithTheChosenCopiesAndPageSet() {
        QVERIFY(queue.Stop());  // keeps the jobs in the queue
        QVERIFY(InPrinterDialog([](QPrintDialog* d) {
            ChooseQueue(d);
            ShowOptions(d);
            auto* copies = d->findChild<QSpinBox*>(QStringLiteral("copies"));
            ClickSeen(copies);
            QTest::keyClick(copies, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(copies, QStringLiteral("2"));
            auto* pageSet = d->findChild<QComboBox*>(QStringLiteral("pageSetCombo"));
            QVERIFY(pageSet);
            pageSet->setFocus();
            while (pageSet->currentText() != QStringLiteral("Odd Pages") &&
                   pageSet->currentIndex() + 1 < pageSet->count())
                QTest::keyClick(pageSet, Qt::Key_Down);
            QCOMPARE(pageSet->currentText(), QStringLiteral("Odd Pages"));
            Confirm(d);
        }));
        QVERIFY2(app.messages.empty(), app.messages.empty() ? "" : qPrintable(app.messages[0].text));
        const QList<int> jobs = queue.JobIds();
        QCOMPARE(jobs.size(), 1);

        const QString caption = viewer.Window()->windowTitle();
        QCOMPARE(caption, QStringLiteral(" JOHN"));
        const auto held = CupsQueue::JobAttributes(jobs[0]);
        auto attribute = [&](const char* name) {
            const auto at = held.find(QString::fromLatin1(name));
            return at == held.end() ? QStringLiteral("<none>") : at->second;
        };
        QCOMPARE(attribute("job-name"), caption);
        QCOMPARE(attribute("copies"), QStringLiteral("2"));
        QCOMPARE(attribute("page-set"), QStringLiteral("odd"));

        // The document the queue holds: every page, and on them the box's
        // text word for word, with nothing added (no page numbers).
        const QString spooled = queue.SpooledFile(jobs[0]);
        const QStringList pages = PdfPageTexts(spooled);
        QVERIFY2(pages.size() >= 2, qPrintable(pages.join(QStringLiteral("|"))));
        QCOMPARE(PdfPages(spooled), pages.size());
        QCOMPARE(Words(pages.join(QLatin1Char(' '))), Words(viewer.RichTextBox1().Text()));
        QCOMPARE(PdfTitle(spooled), caption);

        // The same report through the dialog's file printer: the same pages.
        QTemporaryDir out;
        const QString file = out.filePath(QStringLiteral("report.pdf"));
        QVERIFY(InPrinterDialog([&](QPrintDialog* d) {
            Printers(d)->setCurrentIndex(Printers(d)->count() - 1);
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("filename"));
            QVERIFY(name);
            name->setText(file);
            Confirm(d);
        }));
        QVERIFY(app.messages.empty());
        QCOMPARE(PdfPageTexts(file), pages);
        QCOMPARE(PdfTitle(file), caption);
    }

    void confirmingTheDialog_data() {
        QTest::addColumn<bool>("closeWindowFirst");
        QTest::addColumn<bool>("withEnter");
        QTest::newRow("by a click") << false << false;
        QTest::newRow("with Enter") << false << true;
        QTest::newRow("by a click, its window closed") << true << false;
        QTest::newRow("with Enter, its window closed") << true << true;
    }
    void confirmingTheDialog() {
        QFETCH(bool, closeWindowFirst);
        QFETCH(bool, withEnter);
        QVERIFY(queue.Stop());
        const qsizetype before = queue.JobIds().size();
        QPointer<QWidget> window = viewer.Window();
        QVERIFY(InPrinterDialog([&](QPrintDialog* d) {
            ChooseQueue(d);
            if (closeWindowFirst) {
                viewer.Unload();
                QTRY_VERIFY(window.isNull());
                // The dialog is still up, to be confirmed or cancelled.
                QCOMPARE(QApplication::activeModalWidget(), d);
            }
            if (withEnter) ConfirmWithEnter(d);
            else Confirm(d);
            QVERIFY(!d->isVisible());
        }));
        QVERIFY2(app.messages.empty(), app.messages.empty() ? "" : qPrintable(app.messages[0].text));
        const QList<int> jobs = queue.JobIds();
        if (closeWindowFirst) {
            QCOMPARE(jobs.size(), before);
            QVERIFY(!viewer.IsLoaded());
        } else {
            QCOMPARE(jobs.size(), before + 1);
            QCOMPARE(CupsQueue::JobAttributes(jobs.last())[QStringLiteral("job-name")],
                     QStringLiteral(" JOHN"));
        }
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::PrintQueueTest)
#include "print_queue_test.moc"
