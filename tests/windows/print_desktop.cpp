// Printing the summary on a real desktop: the printer dialog opened and
// confirmed with real key presses and clicks sent through the X server, the
// job reaching a private print queue, and the summary window usable again.
#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "tests/app/main_window_driver.h"
#include "tests/platform/print/pdf_pages.h"
#include "tests/windows/cups_queue.h"
#include "windows/frm_summary.h"

namespace velmora {

using testing::AppFixture;
using testing::CupsQueue;
using testing::MainWindowDriver;
using testing::WaitForPrintJobs;

namespace {

// Input through the X server, as a user's keyboard and mouse give it.
bool X(const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }
bool ClickAt(QWidget* w) {
    const QPoint at = w->mapToGlobal(w->rect().center());
    return X({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

QPrintDialog* ActiveDialog() { return qobject_cast<QPrintDialog*>(QApplication::activeWindow()); }

}  // namespace

class PrintDesktopTest : public QObject {
    Q_OBJECT
    CupsQueue queue;
    AppFixture app;
    MainWindowDriver ui;
    frmSummary& viewer = SummaryForm();

    // Opens the dialog with `open`, confirms it with `confirm` once the
    // desktop has made it the active window, and waits for the job.
    void PrintWith(const std::function<bool()>& open, const std::function<bool(QPrintDialog*)>& confirm) {
        // The user's click in the report makes the window the desktop's active one.
        QVERIFY(ClickAt(&viewer.RichTextBox1()));
        QTRY_VERIFY(QApplication::focusWidget() == &viewer.RichTextBox1());
        const qsizetype before = queue.JobIds().size();
        bool confirmed = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QPrintDialog* dialog = ActiveDialog();
            if (!dialog || confirmed) return;
            confirmed = true;
            // The dialog opens over the window it prints from.
            QVERIFY(dialog->frameGeometry().intersects(viewer.Window()->frameGeometry()));
            QVERIFY(confirm(dialog));
        });
        poll.start(50);
        QVERIFY(open());
        QTRY_VERIFY_WITH_TIMEOUT(confirmed && !QApplication::activeModalWidget(), 15000);
        WaitForPrintJobs();
        QVERIFY2(app.messages.empty(), app.messages.empty() ? "" : qPrintable(app.messages[0].text));
        const QList<int> jobs = queue.JobIds();
        QCOMPARE(jobs.size(), before + 1);
        QCOMPARE(CupsQueue::JobAttributes(jobs.last())[QStringLiteral("job-name")], QStringLiteral(" JOHN"));
        // The summary window is the active window again, and in use.
        QTRY_VERIFY(QApplication::activeWindow() == viewer.Window());
    }

private slots:
    void initTestCase() {
        const QString why = queue.Start();
        if (!why.isEmpty()) QSKIP(qPrintable(QStringLiteral("no print queue can be started here: ") + why));
        QVERIFY(queue.Stop());  // keeps the jobs in the queue
        ui.Start(app);
        ui.Enter(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"),
                 QStringLiteral("06:00"));
        ui.Calculate();
        QVERIFY(ClickAt(ui.m.Command10));
        QTRY_VERIFY(viewer.IsLoaded());
    }
    void init() { app.messages.clear(); }

    void enterOpensTheDialogAndEnterPrints() {
        PrintWith([] { return X({"key", "Return"}); },
                  [](QPrintDialog*) { return X({"key", "Return"}); });
    }

    void clicksOnPrintAndOnTheDialogsPrint() {
        PrintWith([this] { return ClickAt(&viewer.Command1()); },
                  [](QPrintDialog* d) {
                      auto* buttons = d->findChild<QDialogButtonBox*>();
                      return buttons && ClickAt(buttons->button(QDialogButtonBox::Ok));
                  });
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::PrintDesktopTest)
#include "print_desktop.moc"
