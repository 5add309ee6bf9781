// The clock window, opened as the program opens it (the hidden "Times" button's
// handler), on fixed moments put in place of the computer's clock. The
// expected texts were worked out apart from the program, from the formulas of
// the sidereal times and mean longitudes, and checked in 50-digit arithmetic:
// none sits on the edge of a second but the local mean time at noon, which is
// exactly 13:17:12 (19.3 degrees are 1:17:12 to the second).
#include <QIcon>
#include <QImage>
#include <QTimer>
#include <functional>

#include "calc/clock_text.h"
#include "tests/app/main_window_driver.h"
#include "windows/frm_info.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;

namespace {

struct Moment {
    const char* name;
    DateTime clock;   // the computer's clock, 2 hours ahead of universal time
    double fraction;  // of its current second
    // UT, UT1, the computer's clock, LMT, LAT, LMST, LAST, GMST, GAST, then the
    // Moon's and the Sun's mean longitudes, the meridian under the Moon, the
    // Greenwich apparent sidereal angle and the meridian under the Sun.
    QStringList shown;
};

QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* t : texts) list << QString::fromUtf8(t);
    return list;
}

const Moment kNoonJ2000{
    "2000-01-01 12:00 UT: day number 0",
    DateTime::FromFields(2000, 1, 1, 14, 0, 0),
    0.0,
    Texts({"12:00:00", "11:59:59", "14:00:00", "13:17:12", "13:17:11", "7:53:20", "7:53:19",
           "6:36:08", "6:36:07", "141º41'00\"W", "79º32'00\"W", "119º17'01\"E", "99º01'58\"E",
           "178º33'58\"W"})};

const Moment kMoments[] = {
    kNoonJ2000,
    {"01:15 on the clock is 23:15 UT the day before",
     DateTime::FromFields(2024, 3, 10, 1, 15, 0),
     0.75,
     Texts({"23:15:00", "23:15:00", "1:15:00", "0:32:12", "0:32:12", "23:39:02", "23:39:02",
            "22:21:50", "22:21:50", "15º13'13\"W", "11º51'45\"W", "9º19'12\"E", "24º32'26\"W",
            "12º40'40\"E"})},
    {"new year's night: UT still in the old year, late in a second",
     DateTime::FromFields(2001, 1, 1, 1, 59, 59),
     0.999,
     Texts({"23:59:59", "23:59:59", "1:59:59", "1:17:11", "1:17:11", "19:54:21", "19:54:20",
            "18:37:09", "18:37:08", "5º42'38\"W", "79º16'45\"W", "75º00'10\"E", "80º42'48\"W",
            "1º26'03\"E"})},
};

}  // namespace

class ClockTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmInfo& info = InfoForm();

    DateTime clock_;
    double fraction_ = 0;
    int clockReads_ = 0;

    void SetMoment(const Moment& m) {
        clock_ = m.clock;
        fraction_ = m.fraction;
    }

    QStringList Values() const {
        QStringList texts;
        for (Label* l : {info.Label2, info.Label4, info.Label6, info.Label8, info.Label10,
                           info.Label14, info.Label16, info.Label20, info.Label22, info.Label26,
                           info.Label32, info.Label34, info.Label35, info.Label37})
            texts << l->Caption();
        return texts;
    }

    QStringList ObserverTexts() const {
        QStringList texts;
        for (Label* l : {info.Label12, info.Label17, info.Label18, info.Label23})
            texts << l->Caption();
        return texts;
    }

    // Waits until one whole tick has run after this moment; the counter's
    // connection comes after the window's own, so it sees a finished tick.
    void WaitForTick() {
        int ticks = 0;
        auto counter = QObject::connect(info.Timer1, &QTimer::timeout, [&] { ++ticks; });
        QTRY_VERIFY(ticks >= 1);
        QObject::disconnect(counter);
    }

    // Opens the window through the main window's handler and runs `whileOpen`
    // inside its modal loop; then closes it with its close box unless the body
    // has closed it already. Returns once the modal showing has ended.
    void Open(const std::function<void(QWidget*)>& whileOpen) {
        bool ran = false;
        QTimer::singleShot(0, [&] {
            ran = true;
            [&] {
                QWidget* w = QApplication::activeModalWidget();
                QVERIFY(info.IsLoaded() && w && w == info.Window());
                whileOpen(w);
            }();
            // Closed even after a failed check, so that the test never hangs.
            if (info.IsLoaded()) info.Window()->close();
        });
        ui.m.Command4_Click();
        QVERIFY(ran);
        QVERIFY(!info.IsLoaded());
    }

private slots:
    void initTestCase() {
        ui.Start(app);
        info.ClockNow = [this] {
            ++clockReads_;
            return clock_;
        };
        info.TimerFraction = [this] { return fraction_; };
    }

    void opensModalAtItsFixedPlaceAsAWindowOfItsOwn() {
        SetMoment(kNoonJ2000);
        Open([&](QWidget* w) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Times"));
            // Its own place on the screen, not centred on the main window.
            QCOMPARE(w->frameGeometry().topLeft(), QPoint(185, 289));
            QCOMPARE(w->minimumSize(), QSize(653, 301));
            QCOMPARE(w->maximumSize(), QSize(653, 301));
            // A window of its own (a task-bar button), with a close box only.
            QVERIFY(!w->parentWidget());
            QCOMPARE(w->windowType(), Qt::Window);
            QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
            QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
            // Its icon is the clock's, not the program's.
            const QImage icon = w->windowIcon().pixmap(32, 32).toImage().convertToFormat(
                QImage::Format_ARGB32);
            const auto picture = [](const char* path) {
                return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32);
            };
            QCOMPARE(icon.size(), QSize(32, 32));
            QCOMPARE(icon, picture(":/art/clock32.png"));
            QVERIFY(icon != picture(":/art/icon32.png"));
            // The text box is first in the tab order, so it has the focus.
            QVERIFY(QTest::qWaitForWindowActive(w));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(info.Text1));
        });
        QVERIFY(ui.m.Command4->isHidden());
    }

    void showsTheObserverAtOnceAndEveryValueWithinATick() {
        SetMoment(kNoonJ2000);
        clockReads_ = 0;
        Open([&](QWidget*) {
            // Before the first tick: the observer is written, the values are not.
            QCOMPARE(clockReads_, 0);
            QCOMPARE(ObserverTexts(), QStringList(4, QString::fromUtf8("(19º18'E)")));
            QCOMPARE(Values(), QStringList(9, QStringLiteral("24:00:00")) +
                                   QStringList(5, QStringLiteral("180:00:00")));
            QCOMPARE(ObserverLongitude, 19.3);
            QTRY_COMPARE_WITH_TIMEOUT(Values(), kNoonJ2000.shown, 1000);
            // The two differences are never written.
            QCOMPARE(info.Label27->Caption(), QStringLiteral("24:00:00"));
            QCOMPARE(info.Label29->Caption(), QStringLiteral("24:00:00"));
        });
    }

    void everyValueFollowsTheFormulas() {
        Open([&](QWidget*) {
            for (const Moment& m : kMoments) {
                SetMoment(m);
                WaitForTick();
                const QStringList shown = Values();
                for (int i = 0; i < shown.size(); ++i)
                    QVERIFY2(shown[i] == m.shown[i],
                             qPrintable(QStringLiteral("%1, value %2: %3 instead of %4")
                                            .arg(QLatin1String(m.name))
                                            .arg(i + 1)
                                            .arg(shown[i], m.shown[i])));
            }
        });
    }

    void theTimerRewritesTheValuesTenTimesASecond() {
        SetMoment(kNoonJ2000);
        Open([&](QWidget*) {
            QVERIFY(info.Timer1->isActive());
            QCOMPARE(info.Timer1->interval(), 100);
            QTRY_COMPARE(Values(), kNoonJ2000.shown);
            SetMoment(kMoments[1]);
            QTRY_COMPARE(Values(), kMoments[1].shown);
        });
    }

    void buttonsTypingAndKeysChangeNothing() {
        SetMoment(kNoonJ2000);
        Open([&](QWidget* w) {
            QTRY_COMPARE(Values(), kNoonJ2000.shown);
            QTest::mouseClick(info.Command1, Qt::LeftButton);
            QTest::mouseClick(info.Command2, Qt::LeftButton);
            QTest::keyClicks(info.Text1, QStringLiteral("-5"));
            for (Qt::Key key :
                 {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_F1}) {
                QTest::keyClick(info.Text1, key);
                QTest::keyClick(info.Command1, key);
                QTest::keyClick(w, key);
            }
            QVERIFY(info.IsLoaded());
            QVERIFY(w->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), w);
            QCOMPARE(ObserverLongitude, 19.3);
            WaitForTick();
            QCOMPARE(Values(), kNoonJ2000.shown);
            QCOMPARE(ObserverTexts(), QStringList(4, QString::fromUtf8("(19º18'E)")));
        });
    }

    void theCloseBoxClosesItAndStopsItsTimer() {
        SetMoment(kNoonJ2000);
        Open([&](QWidget* w) {
            QTRY_COMPARE(Values(), kNoonJ2000.shown);
            w->close();  // what the close box does
            QVERIFY(!info.IsLoaded());
            QVERIFY(!info.Timer1);
            // The closed window lingers until its deletion; no tick may run on.
            const int reads = clockReads_;
            QTest::qWait(350);
            QCOMPARE(clockReads_, reads);
        });
        const int reads = clockReads_;
        QTest::qWait(350);
        QCOMPARE(clockReads_, reads);
        // Only the observer's longitude outlives the window, and a new showing
        // sets it again.
        QCOMPARE(ObserverLongitude, 19.3);
        ObserverLongitude = 0;
        Open([&](QWidget*) {
            QCOMPARE(ObserverTexts(), QStringList(4, QString::fromUtf8("(19º18'E)")));
            QCOMPARE(info.Label2->Caption(), QStringLiteral("24:00:00"));
            QTRY_COMPARE(Values(), kNoonJ2000.shown);
        });
    }

    // Every text stays inside its label, and no two texts run into each other,
    // even with the widest values a reading gives.
    void textsFitTheirPlaces() {
        Open([&](QWidget* w) {
            SetMoment(kNoonJ2000);
            WaitForTick();
            // The widest longitude texts, in every one of the five places.
            for (Label* l : {info.Label26, info.Label32, info.Label34, info.Label35,
                               info.Label37})
                l->SetCaption(QString::fromUtf8("178º33'58\"W"));
            QList<QPair<QString, QRect>> inked;
            for (Label* l : w->findChildren<Label*>()) {
                const int advance = l->fontMetrics().horizontalAdvance(l->text());
                QVERIFY2(advance <= l->width(), qPrintable(l->text()));
                QVERIFY(l->fontMetrics().height() <= l->height());
                QRect r = l->geometry();
                if (l->alignment() & Qt::AlignRight) r.setLeft(r.right() - advance + 1);
                else r.setWidth(advance);
                r.setHeight(l->fontMetrics().height());
                inked.append({l->text(), r});
            }
            inked.append({QStringLiteral("Command1"), info.Command1->geometry()});
            inked.append({QStringLiteral("Command2"), info.Command2->geometry()});
            inked.append({QStringLiteral("Text1"), info.Text1->geometry()});
            for (int i = 0; i < inked.size(); ++i)
                for (int j = i + 1; j < inked.size(); ++j)
                    QVERIFY2(!inked[i].second.intersects(inked[j].second),
                             qPrintable(inked[i].first + QStringLiteral(" meets ") +
                                        inked[j].first));
            QVERIFY(info.Command1->fontMetrics().horizontalAdvance(info.Command1->text()) <
                    info.Command1->width());
        });
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::ClockTest)
#include "clock_test.moc"
