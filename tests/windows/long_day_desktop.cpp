// A long day's use on a real desktop: the windows a user opens again and
// again keep the program's memory level, and no document outlives its load.
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>
#include <functional>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count (its runtime's interface; g++ ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "app/frm_main.h"
#include "platform/help/help.h"
#include "platform/widgets/test_seam.h"
#include "tests/app/main_window_driver.h"
#include "tests/windows/desktop.h"
#include "tests/windows/modal.h"
#include "windows/frm_interpret.h"
#include "windows/frm_select_name.h"
#include "windows/frm_summary.h"

namespace velmora {

namespace {

// Bytes the program holds on its heap now.
std::size_t HeapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// Documents alive in the program's windows.
qsizetype LiveDocuments() {
    qsizetype n = 0;
    for (QWidget* w : QApplication::allWidgets())
        n += w->findChildren<QTextDocument*>(QString(), Qt::FindDirectChildrenOnly).size();
    return n;
}

void Settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace

class LongDayDesktopTest : public QObject {
    Q_OBJECT
    frmMain& m = MainForm();
    testing::MainWindowDriver ui;
    std::vector<MsgBoxCall> messages;

private slots:
    void initTestCase() {
        testing::AppFixture::UseProgramFolder();
        test_seam::SetMsgBoxRecorder([this](const MsgBoxCall& call) { messages.push_back(call); });
        QVERIFY(QTest::qWaitForWindowActive(m.Window()));
        ui.ReadSample();
        QVERIFY(m.Command10->isEnabled());
        // Someone in the list of saved people.
        QTest::mouseClick(m.Command7, Qt::LeftButton);
        Settle();
    }

    void windowsOpenedAgainAndAgainKeepMemoryLevel() {
        // Before the mending, a summary kept some 300 kB for good, a viewer
        // left open some 25 kB per document, and each opening of the list of
        // saved people or of help 2-5 kB.
        int number = 0;
        const struct {
            const char* what;
            std::function<void()> once;
        } actions[] = {
            {"the summary, closed with Esc",
             [&] {
                 QTest::mouseClick(m.Command10, Qt::LeftButton);
                 QTest::keyClick(SummaryForm().Window(), Qt::Key_Escape);
             }},
            {"a document after another in the open viewer",
             [&] {
                 std::int16_t n = static_cast<std::int16_t>(1 + number++ % 33);
                 std::uint8_t colour = 0;
                 m.ShowNumberMeaning(n, colour);
             }},
            {"the list of saved people, closed with Esc",
             [&] {
                 testing::WhileModal([&] { QTest::mouseClick(m.Command6, Qt::LeftButton); },
                                     [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
             }},
            {"help, opened with F1 and closed with Esc",
             [&] {
                 QTest::keyClick(m.Text1, Qt::Key_F1);
                 if (HelpBrowser()) QTest::keyClick(HelpWindow(), Qt::Key_Escape);
             }},
        };
        constexpr int kWarmUp = 40, kRounds = 120;
        // Caches and the toolkit's first-use state level off in the warm-up;
        // what is left is a few hundred bytes an opening of the display
        // connection's own bookkeeping.
        constexpr double kMostBytesPerOpening = 1024;
        for (const auto& a : actions) {
            for (int i = 0; i < kWarmUp; ++i) a.once();
            Settle();
            const std::size_t before = HeapInUse();
            const qsizetype documents = LiveDocuments();
            for (int i = 0; i < kRounds; ++i) {
                a.once();
                Settle();
            }
            const double growth = (double(HeapInUse()) - double(before)) / kRounds;
            qInfo("%s: %.0f bytes an opening", a.what, growth);
            QVERIFY2(growth < kMostBytesPerOpening,
                     qPrintable(QStringLiteral("%1 keeps %2 bytes an opening").arg(a.what).arg(growth)));
            QVERIFY2(LiveDocuments() <= documents, a.what);
        }
        InterpretForm().Unload();
        QCOMPARE(messages.size(), std::size_t(0));
    }

    void theSummarysReaderKeepsOnlyTheDocumentItReadLast() {
        QTest::mouseClick(m.Command10, Qt::LeftButton);
        QVERIFY(m.RichTextBox1);
        const QList<QTextDocument*> owned = m.RichTextBox1->findChildren<QTextDocument*>();
        QCOMPARE(owned.size(), 1);
        QCOMPARE(owned.front(), m.RichTextBox1->document());
        QTest::keyClick(SummaryForm().Window(), Qt::Key_Escape);
    }
};

}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::testing::RunWithProgram<velmora::LongDayDesktopTest>(argc, argv);
}

#include "long_day_desktop.moc"
