// The solar-system drawing in a real window with a window manager: its first
// layout, counted with the frame the desktop draws round it, and the screen
// after the user resizes it.
#include <QCheckBox>
#include <QScreen>
#include <QtTest>
#include <array>

#include "app/frm_main.h"
#include "tests/app/main_window_driver.h"
#include "tests/windows/desktop.h"
#include "windows/frm_planet_signs.h"
#include "windows/frm_solar_system.h"

namespace velmora {

using testing::WhenModal;

namespace {

// Everything the layout of the window decides, in pixels and twips.
struct Layout {
    std::int32_t picW = 0, picH = 0;
    float unit = 0;
    QSize surface;
    QPoint frame, moon, white, help;
    std::array<QPoint, 11> bodies{};
    bool operator==(const Layout&) const = default;
};

QString Describe(const Layout& l) {
    QString s = QStringLiteral("PicW %1 PicH %2 Unit %3 surface %4x%5 frame %6,%7 bodies")
                    .arg(l.picW).arg(l.picH).arg(l.unit).arg(l.surface.width()).arg(l.surface.height())
                    .arg(l.frame.x()).arg(l.frame.y());
    for (const QPoint& p : l.bodies) s += QStringLiteral(" %1,%2").arg(p.x()).arg(p.y());
    return s;
}

// Resizes the window as a user's drag does: the window manager is asked.
void ResizeOnDesktop(QWidget* w, int width, int height) {
    QProcess::execute(QStringLiteral("xdotool"),
                      {QStringLiteral("windowsize"), QString::number(w->winId()),
                       QString::number(width), QString::number(height)});
}

// While alive, the window of a form receives no move events.
class NoMovesFor : public QObject {
public:
    explicit NoMovesFor(Form* form) : form_(form) {
        if (form_) QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        return e->type() == QEvent::Move && o->isWidgetType() &&
               static_cast<QWidget*>(o)->isWindow() && Form::OfWindow(static_cast<QWidget*>(o)) == form_;
    }

private:
    Form* form_;
};

}  // namespace

class SolarSystemDesktopTest : public QObject {
    Q_OBJECT
    frmMain& m = MainForm();
    frmSolarSystem& f = SolarSystemForm();

    Layout Now() {
        Layout l;
        l.picW = f.PicW;
        l.picH = f.PicH;
        l.unit = f.Unit;
        l.surface = f.Picture1().size();
        l.frame = f.Frame1().pos();
        l.moon = f.Check1().pos();
        l.white = f.Check2().pos();
        l.help = f.Command2().pos();
        for (int i = 0; i <= 10; ++i) l.bodies[static_cast<std::size_t>(i)] = f.Image1(i).pos();
        return l;
    }

    // The window as the screen shows it now.
    static QImage OnScreen(QWidget* w) {
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        return w->screen()->grabWindow(0, at.x(), at.y(), w->width(), w->height()).toImage();
    }

    // Opens the drawing the user's way and runs `body` once the desktop has
    // framed and shown it.
    void WithDrawing(const std::function<void(QWidget*)>& body) {
        bool seen = false;
        WhenModal(PlanetSignsForm(), [&](QWidget*) {
            WhenModal(f, [&](QWidget* s) {
                seen = true;
                QVERIFY(QTest::qWaitForWindowExposed(s));
                // The window manager's frame is known once it has framed the window.
                QTRY_VERIFY_WITH_TIMEOUT(s->frameGeometry().size() != s->size(), 5000);
                QTest::qWait(300);
                body(s);
            });
            QTest::mouseClick(&PlanetSignsForm().Command2(), Qt::LeftButton);
        });
        QTest::mouseClick(m.Command8, Qt::LeftButton);
        QVERIFY(seen);
    }

private slots:
    void initTestCase() {
        QVERIFY(QTest::qWaitForWindowActive(m.Window()));
        testing::MainWindowDriver ui;
        ui.Enter(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"),
                 QStringLiteral("06:00"));
        ui.Calculate();
        QVERIFY(m.Command8->isEnabled());
    }

    void theFirstLayoutIsTheOneEveryResizeGives() {
        // A window manager may frame the window without moving it: the window
        // then sees no move at all, which is held back here.
        for (const bool withoutMoves : {false, true}) {
            NoMovesFor noMoves(withoutMoves ? &f : nullptr);
            WithDrawing([&](QWidget* s) {
                const Layout first = Now();
                const QSize size = s->size();
                ResizeOnDesktop(s, 900, 700);
                QTRY_COMPARE_WITH_TIMEOUT(s->size(), QSize(900, 700), 5000);
                ResizeOnDesktop(s, size.width(), size.height());
                QTRY_COMPARE_WITH_TIMEOUT(s->size(), size, 5000);
                QTest::qWait(300);
                const Layout again = Now();
                QVERIFY2(first == again, qPrintable(QStringLiteral("without moves: %1\n").arg(withoutMoves) +
                                                    Describe(first) + QStringLiteral("\n") + Describe(again)));
            });
        }
    }

    void aResizeRepaintsTheWholeWindow() {
        WithDrawing([&](QWidget* s) {
            const QSize size = s->size();
            ResizeOnDesktop(s, 900, 700);
            QTRY_COMPARE_WITH_TIMEOUT(s->size(), QSize(900, 700), 5000);
            QTest::qWait(200);
            ResizeOnDesktop(s, size.width(), size.height());
            QTRY_COMPARE_WITH_TIMEOUT(s->size(), size, 5000);
            QTest::qWait(1000);
            // The screen shows what the window draws now, and nothing of the
            // larger drawing: the side column beside the surface is bare
            // background wherever no control stands.
            const QImage screen = OnScreen(s).convertToFormat(QImage::Format_RGB32);
            screen.save(QStringLiteral("/tmp/solar_after.png"));
            QCOMPARE(screen, s->grab().toImage().convertToFormat(QImage::Format_RGB32));
            QRegion bare(QRect(f.Picture1().width(), 0, s->width() - f.Picture1().width(), s->height()));
            for (QWidget* c : {static_cast<QWidget*>(&f.Frame1()), static_cast<QWidget*>(&f.Check1()),
                               static_cast<QWidget*>(&f.Check2()), static_cast<QWidget*>(&f.Command2())})
                bare -= c->geometry();
            int stray = 0;
            for (const QRect& r : bare)
                for (int y = r.top(); y <= r.bottom(); ++y)
                    for (int x = r.left(); x <= r.right(); ++x)
                        if (screen.pixel(x, y) != qRgb(0, 0, 0)) ++stray;
            QCOMPARE(stray, 0);
        });
    }
};

}  // namespace velmora

int main(int argc, char** argv) {
    return velmora::testing::RunWithProgram<velmora::SolarSystemDesktopTest>(argc, argv);
}

#include "solar_system_desktop.moc"
