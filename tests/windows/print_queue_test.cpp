// Printing the summary to a real print queue: the printer dialog as it comes
// for a queue of the print system, a queue that refuses the job, and one that
// takes it.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "tests/app/main_window_driver.h"
#include "tests/windows/cups_queue.h"
#include "tests/windows/pdf_pages.h"
#include "windows/frm_summary.h"

namespace velmora {

using testing::AppFixture;
using testing::CupsQueue;
using testing::MainWindowDriver;
using testing::PdfPages;

namespace {

// A click where the user sees the control: on the widget the window finds at
// the control's visible centre.
void ClickSeen(QWidget* control) {
    QWidget* window = control->window();
    const QPoint centre = control->mapTo(window, control->rect().center());
    QWidget* hit = window->childAt(centre);
    QCOMPARE(hit, control);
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
    // opens; a dialog the body leaves open is cancelled.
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
        return seen;
    }

    static QComboBox* Printers(QPrintDialog* d) { return d->findChild<QComboBox*>(QStringLiteral("printers")); }
    static void Confirm(QPrintDialog* d) {
        auto* buttons = d->findChild<QDialogButtonBox*>();
        QVERIFY(buttons);
        ClickSeen(buttons->button(QDialogButtonBox::Ok));
    }
    static void ChooseQueue(QPrintDialog* d) {
        QComboBox* printers = Printers(d);
        QVERIFY(printers);
        const int at = printers->findText(QString::fromLatin1(CupsQueue::kName));
        QVERIFY(at >= 0);
        printers->setCurrentIndex(at);
    }

private slots:
    void initTestCase() {
        const QString why = queue.Start();
        if (!why.isEmpty()) QSKIP(qPrintable(QStringLiteral("no print queue can be started here: ") + why));
        ui.Start(app);
        ui.Enter(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"),
                 QStringLiteral("06:00"));
        ui.Calculate();
        QTest::mouseClick(ui.m.Command10, Qt::LeftButton);
        QVERIFY(viewer.IsLoaded());
        QVERIFY(app.messages.empty());
    }
    void init() { app.messages.clear(); }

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
    }

    void aJobTheQueueTakesIsThereWithTheWholeReport() {
        QVERIFY(queue.Accept());
        QVERIFY(queue.Stop());  // keeps the job in the queue
        QVERIFY(InPrinterDialog([](QPrintDialog* d) {
            ChooseQueue(d);
            Confirm(d);
        }));
        QVERIFY(app.messages.empty());
        QCOMPARE(queue.Jobs().size(), 1);
        const QStringList spooled = queue.SpooledFiles();
        QCOMPARE(spooled.size(), 1);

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
        const int pages = PdfPages(file);
        QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
        QCOMPARE(PdfPages(spooled[0]), pages);
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::PrintQueueTest)
#include "print_queue_test.moc"
