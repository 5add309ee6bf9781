// The main window on a real desktop: a window manager that moves the
// activation between programs, real key presses, clicks and wheel turns sent
// through the X server, real message boxes closed with the keyboard, and a
// German locale, whose decimal mark is a comma.
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <clocale>
#include <cstdio>
#include <functional>
#include <memory>

#include "app/frm_main.h"
#include "tables/state.h"
#include "tests/app/main_window_driver.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;

namespace {

// Input through the X server, as a user's keyboard and mouse give it.
bool X(const QStringList& args) { return QProcess::execute(QStringLiteral("xdotool"), args) == 0; }

bool ClickScreen(QPoint at, int button = 1) {
    return X({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", QString::number(button)});
}

bool ClickAt(QWidget* w, QPoint local) { return ClickScreen(w->mapToGlobal(local)); }
bool ClickAt(QWidget* w) { return ClickAt(w, w->rect().center()); }

// Notes every message box the program shows and presses Enter on it once the
// desktop has made it the active window.
class MessageBoxes : public QObject {
public:
    MessageBoxes() {
        poll_.setInterval(10);
        connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start();
    }
    QStringList texts;
    bool Open() const { return !current_.isNull(); }

private:
    void Poll() {
        if (current_ && !current_->isVisible()) current_.clear();
        if (!current_) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (box && box->isVisible()) {
                    current_ = box;
                    answered_ = false;
                    texts << box->text();
                }
            }
        }
        if (current_ && !answered_ && QApplication::activeWindow() == current_) {
            answered_ = true;
            X({"key", "Return"});
        }
    }

    QTimer poll_;
    QPointer<QMessageBox> current_;
    bool answered_ = false;
};

const QString kOtherTitle = QStringLiteral("Another program");

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmMain& m = ui.m;
    QProcess other;
    QPoint otherCentre;
    // Alive for the whole run: any box the program shows gets answered.
    std::unique_ptr<MessageBoxes> boxes;

    bool MainActive() const { return QApplication::activeWindow() == m.Window(); }

    // Waits until the main window is active again and every box has closed.
    bool Settled() {
        return QTest::qWaitFor([&] { return MainActive() && !boxes->Open(); }, 10000);
    }
    // Waits for a first message, then for the desktop to settle.
    bool MessagesShown() {
        return QTest::qWaitFor([&] { return !boxes->texts.isEmpty(); }, 5000) && Settled();
    }

    // Clicks the other program's window, then comes back with Alt+Tab.
    void SwitchAwayAndBack() {
        QVERIFY(ClickScreen(otherCentre));
        QVERIFY(QTest::qWaitFor([] { return QApplication::activeWindow() == nullptr; }, 5000));
        QVERIFY(X({"key", "alt+Tab"}));
        QVERIFY(QTest::qWaitFor([this] { return MainActive(); }, 5000));
        QCoreApplication::processEvents();
    }

    // A reading with an Ascendant, then the time erased while the focus is in its box.
    void AscendantWithErasedTime(const QString& year) {
        ui.Reset();
        ui.Enter(QStringLiteral("JOHN"), QStringLiteral("15"), 6, QStringLiteral("1990"),
                 QStringLiteral("10:30"));
        ui.Calculate();
        QVERIFY(!m.Label31->Caption().isEmpty());
        ui.Type(m.Text4, year);
        ui.Type(m.Text12, QString());
        QCOMPARE(QApplication::focusWidget(), m.Text12);
    }

private slots:
    void initTestCase() {
        QVERIFY2(QString::fromLatin1(std::localeconv()->decimal_point) == QStringLiteral(","),
                 "the test runs under de_DE.UTF-8, which scripts/setup provides");
        ui.Start(app);
        // Real message boxes: the activation they take and give back is part of the test.
        test_seam::SetMsgBoxRecorder({});
        boxes = std::make_unique<MessageBoxes>();

        other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--other-program")});
        QVERIFY(other.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return other.canReadLine(); }, 10000));
        const QList<QByteArray> at = other.readLine().trimmed().split(',');
        otherCentre = QPoint(at.value(0).toInt(), at.value(1).toInt());
        m.Window()->activateWindow();
        QVERIFY(QTest::qWaitFor([this] { return MainActive(); }, 5000));
    }

    void cleanupTestCase() {
        ui.Reset();
        boxes.reset();
        other.kill();
        other.waitForFinished();
    }

    void init() {
        ui.Reset();
        QVERIFY(Settled());
        boxes->texts.clear();
    }

    void typingGoesOnAfterASwitchToAnotherProgram() {
        QVERIFY(ClickAt(m.Text1));
        QVERIFY(QTest::qWaitFor([this] { return QApplication::focusWidget() == m.Text1; }, 5000));
        QVERIFY(X({"type", "John"}));
        QVERIFY(QTest::qWaitFor([this] { return m.Text1->text() == QStringLiteral("John"); }, 5000));
        SwitchAwayAndBack();
        QCOMPARE(QApplication::focusWidget(), m.Text1);
        QCOMPARE(m.Text1->selectedText(), QString());
        QVERIFY(X({"type", " Smith"}));
        QVERIFY(QTest::qWaitFor([this] { return m.Text1->text().size() >= 10; }, 5000));
        QCOMPARE(m.Text1->text(), QStringLiteral("John Smith"));
    }

    void aSwitchIsNoFocusMoveForTheErasedTime() {
        AscendantWithErasedTime(QStringLiteral("1990"));
        const QString sign = m.Label31->Caption();
        SwitchAwayAndBack();
        QCOMPARE(m.Label31->Caption(), sign);
        QVERIFY(!m.Label29->Caption().isEmpty());
        QCOMPARE(QApplication::focusWidget(), m.Text12);
        // With a rejected year no message pops up over the other program either.
        AscendantWithErasedTime(QStringLiteral("1899"));
        boxes->texts.clear();
        SwitchAwayAndBack();
        QVERIFY(Settled());
        QCOMPARE(boxes->texts, QStringList());
        // Leaving the box inside the program still counts.
        QVERIFY(ClickAt(m.Text1));
        QVERIFY(MessagesShown());
        QCOMPARE(boxes->texts, QStringList{QStringLiteral("Only dates from 1900-2099 are accepted")});
        QCOMPARE(m.Label31->Caption(), QString());
    }

    void oneActionShowsOneMessage() {
        const QString range = QStringLiteral("Only dates from 1900-2099 are accepted");
        struct Case {
            const char* action;
            std::function<bool()> act;
        };
        const Case cases[] = {
            {"Enter", [] { return X({"key", "Return"}); }},
            {"Tab", [] { return X({"key", "Tab"}); }},
            {"a click on Calculate", [this] { return ClickAt(m.Command1); }},
            {"a click on Save", [this] { return ClickAt(m.Command7); }},
            {"a click on the zone spinner",
             [this] { return ClickAt(m.VScroll2, QPoint(m.VScroll2->width() / 2, m.VScroll2->height() * 3 / 4)); }},
            {"a click on Clear", [this] { return ClickAt(m.Command2); }},
        };
        for (const Case& c : cases) {
            AscendantWithErasedTime(QStringLiteral("1899"));
            boxes->texts.clear();
            QVERIFY2(c.act(), c.action);
            QVERIFY2(MessagesShown(), c.action);
            QVERIFY2(boxes->texts == QStringList{range}, c.action);
            // A message that came up under a pressed button would swallow its
            // release: the button stays pushed in and its click is lost.
            QVERIFY2(!m.Command1->isDown() && !m.Command7->isDown() && !m.Command2->isDown(), c.action);
            // The time was erased: the Ascendant's labels are empty.
            QVERIFY2(m.Label31->Caption().isEmpty() && m.Label29->Caption().isEmpty(), c.action);
        }
        // Clear, clicked last, went on after the message.
        QCOMPARE(m.Text4->text(), QString());
    }

    void aClickOnCalculateOrSaveSelectsTheNamesTheCaretWasIn() {
        // The buttons take no focus from a click, yet the focus passes through
        // them and back into the names box, which selects its first 50
        // characters: what is typed next replaces them.
        const QString longName = QStringLiteral("Maria Anna Josephine Theresia Walburga von Hohenstein-Ernsttal");
        const struct {
            const char* button;
            Button* Command;
            QString name;
        } cases[] = {{"Calculate", m.Command1, QStringLiteral("Mary Jones")},
                     {"Save", m.Command7, longName}};
        for (const auto& c : cases) {
            ui.Enter(c.name, QStringLiteral("15"), 6, QStringLiteral("1990"));
            QVERIFY2(ClickAt(m.Text1), c.button);
            QVERIFY2(X({"key", "End"}), c.button);
            QVERIFY2(QTest::qWaitFor([this] { return QApplication::focusWidget() == m.Text1 &&
                                                     !m.Text1->hasSelectedText(); }, 5000), c.button);
            QVERIFY2(ClickAt(c.Command), c.button);
            const QString leading = c.name.left(50);
            QVERIFY2(QTest::qWaitFor([&] { return m.Text1->selectedText() == leading; }, 5000),
                     qPrintable(QStringLiteral("%1: \"%2\" selected").arg(c.button, m.Text1->selectedText())));
            QCOMPARE(QApplication::focusWidget(), m.Text1);
            QVERIFY2(!c.Command->isDown(), c.button);
            QVERIFY2(X({"type", "Z"}), c.button);
            QVERIFY2(QTest::qWaitFor([&] { return m.Text1->text() == QStringLiteral("Z") + c.name.mid(50); }, 5000),
                     qPrintable(m.Text1->text()));
            QCOMPARE(boxes->texts, QStringList());
        }
        QVERIFY(m.InputValid);
    }

    void theFocusMoveAfterAMessageSelectsTheBox() {
        // The box is closed with Enter; the focus the message sends to the day
        // box arrives as the window becomes active again, and still selects.
        ui.Enter(QStringLiteral("ANN"), QStringLiteral("31"), 4, QStringLiteral("1990"));
        QVERIFY(X({"key", "Return"}));
        QVERIFY(MessagesShown());
        QCOMPARE(boxes->texts, QStringList{QStringLiteral("Please enter a valid day")});
        QCOMPARE(QApplication::focusWidget(), m.Text2);
        QCOMPARE(m.Text2->selectedText(), QStringLiteral("31"));
    }

    void numbersTakeAFullStopOnAGermanDesktop() {
        ui.Enter(QStringLiteral("ANN"), QStringLiteral("30.6"), 4, QStringLiteral("1980"));
        QVERIFY(X({"key", "Return"}));
        QVERIFY(MessagesShown());
        QCOMPARE(boxes->texts, QStringList{QStringLiteral("Please enter a valid day")});
        QVERIFY(!m.InputValid);

        const std::pair<const char*, const char*> days[] = {{"12.6", "13"}, {"1.5e1", "15"}, {"12.5", "12"}};
        for (auto [day, stored] : days) {
            ui.Enter(QStringLiteral("ANN"), QString::fromLatin1(day), 1, QStringLiteral("2005"));
            m.Text7->clear();
            QVERIFY(X({"key", "Return"}));
            QVERIFY(QTest::qWaitFor([&] { return !m.Text7->text().isEmpty(); }, 5000));
            QVERIFY(m.InputValid);
            QCOMPARE(m.Text7->text(), QString::fromLatin1(stored));
        }
        QCOMPARE(boxes->texts.size(), 1);
    }

    void theWheelAndThePageKeysMoveOneStep() {
        QCOMPARE(m.TimeZone, std::int16_t(0));
        QVERIFY(X({"mousemove", QString::number(m.VScroll2->mapToGlobal(m.VScroll2->rect().center()).x()),
                   QString::number(m.VScroll2->mapToGlobal(m.VScroll2->rect().center()).y())}));
        // A notch away from the user is the upper arrow: one hour more.
        QVERIFY(X({"click", "4"}));
        QVERIFY(QTest::qWaitFor([this] { return m.TimeZone != 0; }, 5000));
        QCOMPARE(m.TimeZone, std::int16_t(1));
        QVERIFY(X({"click", "5"}));
        QVERIFY(X({"click", "5"}));
        QVERIFY(QTest::qWaitFor([this] { return m.TimeZone == -1; }, 5000));
        QCOMPARE(m.Label45->Caption(), QStringLiteral("-"));
        QCOMPARE(m.Label46->Caption(), QStringLiteral("01"));

        // The page keys, on the spinner reached with the keyboard.
        const std::pair<const char*, int> keys[] = {{"Prior", 0}, {"Prior", 1}, {"Next", 0}};
        for (auto [key, zone] : keys) {
            m.VScroll2->setFocus(Qt::TabFocusReason);
            QVERIFY(X({"key", key}));
            QVERIFY(QTest::qWaitFor([&] { return m.TimeZone == zone; }, 5000));
            // The change handler sends the focus to the time box.
            QCOMPARE(QApplication::focusWidget(), m.Text12);
        }
        QCOMPARE(m.TimeZone, std::int16_t(0));
    }
};

}  // namespace velmora

// Run with --other-program, the test is the other program: one plain window
// whose centre it reports on its first line.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--other-program") {
        QWidget window;
        window.setWindowTitle(velmora::kOtherTitle);
        window.setGeometry(1000, 80, 240, 180);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) return 1;
        const QPoint centre = window.mapToGlobal(window.rect().center());
        std::printf("%d,%d\n", centre.x(), centre.y());
        std::fflush(stdout);
        return QApplication::exec();
    }
    velmora::DesktopTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktop_test.moc"
#include "platform/widgets/test_seam.h"
