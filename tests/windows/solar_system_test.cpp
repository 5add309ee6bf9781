// The solar-system drawing, opened from the planet-signs window after a real
// reading. The expected angles and places were worked out by hand from the orbit
// elements, the true-angle correction and the layout rules, not by this program.
#include <QCheckBox>
#include <QFile>
#include <QImageReader>
#include <QLocale>
#include <QtTest>
#include <cmath>

#include "tables/state.h"
#include "tests/app/main_window_driver.h"
#include <QTextBrowser>

#include "platform/help/help.h"
#include "tests/windows/modal.h"
#include "windows/frm_planet_signs.h"
#include "windows/frm_solar_system.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;
using testing::WhileModal;

namespace {

// 25 December 1980 06:00 universal time: 6945.75 days before 2000-01-01 00:00.
// Display angles and, at the smallest window (surface 6000 twips wide, centre
// (3000, 3200), orbit spacing 6000 / 23), the places of the pictures in twips.
struct Body {
    int index;
    double angle, left, top;
};
constexpr Body kChristmas1980[] = {
    {0, 348.195790, 2709.67, 2265.00},  // Earth
    {1, 207.935677, 2734.36, 3354.65},  // Mercury
    {2, 227.220421, 2460.36, 3468.31},  // Venus
    {3, 484.011962, 3786.41, 3691.65},  // Mars: past a whole turn, drawn at 124 degrees
    {4, 266.868098, 1527.68, 3153.99},  // Jupiter
    {5, 262.660914, 1278.02, 3286.33},  // Saturn
    {6, 207.818689, 2004.48, 4739.27},  // Uranus
    {7, 180.407579, 2864.80, 5216.90},  // Neptune
    {8, 235.002821, 915.75, 4455.24},   // Pluto
    {9, 309.005584, 2715.64, 2189.31},  // the Moon, beside the Earth
};

constexpr double kUnitSmallest = 6000.0 / 23.0;

QColor Bgr(std::uint32_t bgr) { return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int(bgr >> 16)); }

// Whether the kept image has `colour` within a pixel of (x, y) twips.
bool ColourNear(const QImage& image, double xTwips, double yTwips, QColor colour) {
    const int x = static_cast<int>(std::lround(xTwips / 15)), y = static_cast<int>(std::lround(yTwips / 15));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p(x + dx, y + dy);
            if (image.rect().contains(p) && QColor(image.pixel(p)) == colour) return true;
        }
    return false;
}

}  // namespace

class SolarSystemTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmMain& m = ui.m;
    frmSolarSystem& s = SolarSystemForm();

    void Read(const QString& day, int month, const QString& year, const QString& time) {
        ui.Reset();
        ui.Enter(QStringLiteral("JOHN"), day, month, year, time);
        ui.Calculate();
        QVERIFY(m.Command8->isEnabled());
    }

    // Opens the drawing the only way a user can: "Planet Signs", then
    // "View Solar System". `body` runs while the drawing is open.
    bool OpenDrawing(const std::function<void(QWidget*)>& body) {
        bool drawn = false;
        const bool signs = WhileModal([&] { QTest::mouseClick(m.Command8, Qt::LeftButton); },
                                      [&](QWidget*) {
                                          drawn = WhileModal(
                                              [&] { QTest::mouseClick(&PlanetSignsForm().Command2(), Qt::LeftButton); },
                                              body);
                                      });
        return signs && drawn;
    }

    static void Smallest(QWidget* w) {
        w->resize(1, 1);
        QCoreApplication::processEvents();
    }

    // The centre of a picture in twips, from where it stands on screen.
    QPointF CentreOnScreen(int index) {
        const QRect g = s.Image1(index).geometry();
        return QPointF(g.x() + g.width() / 2.0, g.y() + g.height() / 2.0) * 15.0;
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        ui.Start(app);
    }

    void picturesAreTransparentGifsOfTheirSizes_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("pixels");
        for (int i = 0; i <= 8; ++i) QTest::newRow(qPrintable(QString::number(i))) << i << 16;
        QTest::newRow("Moon") << 9 << 9;
        QTest::newRow("Sun") << 10 << 27;
    }
    void picturesAreTransparentGifsOfTheirSizes() {
        QFETCH(int, index);
        QFETCH(int, pixels);
        QImageReader reader(QStringLiteral(":/art/bodies/body%1.gif").arg(index));
        QCOMPARE(reader.format(), QByteArray("gif"));
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(pixels, pixels));
        // Clear corners, so the orbits and a white background show round the body,
        // and a solid middle.
        for (QPoint corner : {QPoint(0, 0), QPoint(pixels - 1, 0), QPoint(0, pixels - 1), QPoint(pixels - 1, pixels - 1)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        QCOMPARE(qAlpha(image.pixel(pixels / 2, pixels / 2)), 255);
        const QImage icon(QStringLiteral(":/art/bodies/solar_icon.png"));
        QCOMPARE(icon.size(), QSize(32, 32));
    }

    void drawsTheBirthMomentAtTheSmallestSize() {
        Read("25", 12, "1980", "06:00");
        QCOMPARE(BirthMomentUT, DateTime::FromFields(1980, 12, 25, 6, 0));
        QString caption;
        bool moonHidden = false, othersShown = true;
        QSize outer;
        QVERIFY(OpenDrawing([&](QWidget* w) {
            caption = w->windowTitle();
            Smallest(w);
            outer = w->frameGeometry().size() * 15;
            QCOMPARE(s.PicW, 6000);
            QCOMPARE(s.PicH, 6400);
            QVERIFY(std::abs(s.Unit - kUnitSmallest) < 1e-3);
            QCOMPARE(s.Picture1().width() * 15, 6000);
            for (const Body& b : kChristmas1980) {
                QVERIFY2(std::abs(s.Angle[b.index] - b.angle) < 1e-3, qPrintable(QString::number(b.index)));
                QVERIFY2(std::abs(s.ImageLeft(b.index) - b.left) < 0.5, qPrintable(QString::number(b.index)));
                QVERIFY2(std::abs(s.ImageTop(b.index) - b.top) < 0.5, qPrintable(QString::number(b.index)));
                // On screen, to the pixel.
                QVERIFY(std::abs(s.Image1(b.index).x() - b.left / 15) <= 1);
                QVERIFY(std::abs(s.Image1(b.index).y() - b.top / 15) <= 1);
            }
            // The Sun is centred on (3000, 3200).
            const QPointF sun = CentreOnScreen(10);
            QVERIFY(std::abs(sun.x() - 3000) <= 15 && std::abs(sun.y() - 3200) <= 15);
            moonHidden = !s.Image1(9).isVisible();
            for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}) othersShown = othersShown && s.Image1(i).isVisible();
            // The nine circles in their colours, Mercury's innermost, each checked
            // straight above and straight below the Sun.
            const std::uint32_t colours[] = {0x1B74BB, 0x1010C0, 0xB54040, 0x0122BA, 0x50609F,
                                             0x0040B0, 0x701010, 0x800035, 0x304060};
            const QImage drawn = s.Picture1().Image();
            for (int k = 1; k <= 9; ++k) {
                const double r = k * kUnitSmallest + 50;
                QVERIFY2(ColourNear(drawn, 3000, 3200 - r, Bgr(colours[k - 1])), qPrintable(QString::number(k)));
                QVERIFY2(ColourNear(drawn, 3000, 3200 + r, Bgr(colours[k - 1])), qPrintable(QString::number(k)));
            }
            QCOMPARE(QColor(drawn.pixel(2, 2)), QColor(Qt::black));
        }));
        QCOMPARE(caption, QStringLiteral(" 25/12/1980 06:00:00"));
        QCOMPARE(outer.height(), 6900);
        QVERIFY(outer.width() >= 8500 && outer.width() < 8500 + 15);
        QVERIFY(moonHidden);
        QVERIFY(othersShown);
    }

    void anglesPointClockwiseFromStraightUp() {
        Read("25", 12, "1980", "06:00");
        QVERIFY(OpenDrawing([&](QWidget* w) {
            Smallest(w);
            const double r3 = 3 * kUnitSmallest + 50, r1 = kUnitSmallest + 50, r9 = 9 * kUnitSmallest + 50;
            struct Case {
                int index;
                float angle;
                double x, y;  // expected centre, twips
            };
            const Case cases[] = {
                {0, 0, 3000, 3200 - r3},    // the Earth straight above the Sun
                {1, 90, 3000 + r1, 3200},   // Mercury straight to its right
                {8, 450, 3000 + r9, 3200},  // more than a turn: the same direction as 90
                {2, 180, 3000, 3200 + 2 * kUnitSmallest + 50},
                {5, -90, 3000 - (6 * kUnitSmallest + 50), 3200},
            };
            for (const Case& c : cases) s.Angle[c.index] = c.angle;
            s.Angle[9] = 0;
            s.DrawSolarSystem();
            for (const Case& c : cases) {
                QVERIFY2(std::abs(s.ImageLeft(c.index) + 120 - c.x) < 0.5, qPrintable(QString::number(c.index)));
                QVERIFY2(std::abs(s.ImageTop(c.index) + 120 - c.y) < 0.5, qPrintable(QString::number(c.index)));
            }
            // A Moon angle of 0: 50 twips right of the Earth's centre and a
            // spacing / 2.1 + 50 above it.
            QVERIFY(std::abs(s.ImageLeft(9) + 67.5 - (3000 + 50)) < 0.5);
            QVERIFY(std::abs(s.ImageTop(9) + 67.5 - (3200 - r3 - (kUnitSmallest / 2.1 + 50))) < 0.5);
        }));
    }

    void theSpacingFollowsTheWidthAlone() {
        Read("25", 12, "1980", "06:00");
        QVERIFY(OpenDrawing([&](QWidget* w) {
            w->resize(1500, 1);  // wide, and as low as allowed
            QCoreApplication::processEvents();
            // Sizes count the frame round the window, which the desktop draws.
            const int outer = w->frameGeometry().width() * 15;
            QVERIFY(outer > 1500 * 15 - 1);
            const int side = static_cast<int>(std::lround((outer - 2500) / 15.0));
            QCOMPARE(s.PicW, side * 15);
            QCOMPARE(s.PicH, 6400);
            QVERIFY(std::abs(s.Unit - side * 15 / 23.0) < 1e-2);
            // Neptune (angle 180.4) is drawn below the surface's bottom edge and cut off.
            QVERIFY(s.ImageTop(7) > 460 * 15);
            QVERIFY(!s.Picture1().rect().intersects(s.Image1(7).geometry()));
            // The side column moves with the right edge and keeps its tops.
            QVERIFY(std::abs(s.Frame1().x() - side) <= 1);
            QCOMPARE(s.Frame1().y(), 1320 / 15);
            QVERIFY(std::abs(s.Check1().x() - (side + 8)) <= 1);
            QVERIFY(std::abs(s.Check2().x() - (side + 8)) <= 1);
            QVERIFY(std::abs(s.Command2().x() - (side + 32)) <= 1);
            QCOMPARE(s.Command2().y(), 5880 / 15);
            // The Sun stays in the middle of the surface's width.
            QVERIFY(std::abs(s.ImageLeft(10) - (s.PicW / 2.0 - 202.5)) < 0.5);
        }));
    }

    void theCheckBoxesShowTheMoonAndWhitenTheBackground() {
        Read("25", 12, "1980", "06:00");
        QVERIFY(OpenDrawing([&](QWidget* w) {
            Smallest(w);
            QVERIFY(!s.Check1().isChecked() && !s.Check2().isChecked());
            QTest::mouseClick(&s.Check1(), Qt::LeftButton);
            QVERIFY(s.Image1(9).isVisible());
            QTest::mouseClick(&s.Check2(), Qt::LeftButton);
            const QImage white = s.Picture1().Image();
            QCOMPARE(QColor(white.pixel(2, 2)), QColor(Qt::white));
            // The orbits are drawn again on the white, and the Moon stays shown.
            QVERIFY(ColourNear(white, 3000, 3200 - (kUnitSmallest + 50), Bgr(0x1B74BB)));
            QVERIFY(ColourNear(white, 3000, 3200 - (9 * kUnitSmallest + 50), Bgr(0x304060)));
            QVERIFY(s.Image1(9).isVisible());
            QTest::mouseClick(&s.Check1(), Qt::LeftButton);
            QVERIFY(!s.Image1(9).isVisible());
            QTest::mouseClick(&s.Check2(), Qt::LeftButton);
            const QImage black = s.Picture1().Image();
            QCOMPARE(QColor(black.pixel(2, 2)), QColor(Qt::black));
            QVERIFY(ColourNear(black, 3000, 3200 - (kUnitSmallest + 50), Bgr(0x1B74BB)));
        }));
        // The next opening starts clear again.
        bool clear = false, moonHidden = false;
        QVERIFY(OpenDrawing([&](QWidget*) {
            clear = !s.Check1().isChecked() && !s.Check2().isChecked() &&
                    QColor(s.Picture1().Image().pixel(2, 2)) == QColor(Qt::black);
            moonHidden = !s.Image1(9).isVisible();
        }));
        QVERIFY(clear);
        QVERIFY(moonHidden);
    }

    void escapeClosesWhicheverControlHasTheFocus() {
        Read("25", 12, "1980", "06:00");
        const std::function<QWidget*()> controls[] = {
            [&] { return static_cast<QWidget*>(&s.Picture1()); }, [&] { return static_cast<QWidget*>(&s.Check1()); },
            [&] { return static_cast<QWidget*>(&s.Check2()); }, [&] { return static_cast<QWidget*>(&s.Command2()); }};
        for (const auto& control : controls) {
            bool closed = false;
            QVERIFY(OpenDrawing([&](QWidget* w) {
                QVERIFY(QTest::qWaitForWindowActive(w));
                QWidget* c = control();
                c->setFocus();
                QCOMPARE(QApplication::focusWidget(), c);
                QTest::keyClick(c, Qt::Key_A);  // other keys leave it open
                QVERIFY(s.IsLoaded());
                QTest::keyClick(c, Qt::Key_Escape);
                closed = !s.IsLoaded();
            }));
            QVERIFY(closed);
        }
    }

    void helpOpensTopicThree() {
        Read("25", 12, "1980", "06:00");
        // The help button and F1 each open this window's page of the help file.
        QStringList pages;
        bool stayedOpen = false;
        QVERIFY(OpenDrawing([&](QWidget*) {
            QTest::mouseClick(&s.Command2(), Qt::LeftButton);
            pages << testing::TakeShownHelpPage();
            QTest::keyClick(&s.Check1(), Qt::Key_F1);
            pages << testing::TakeShownHelpPage();
            stayedOpen = s.IsLoaded();
        }));
        QCOMPARE(pages, QStringList({"/solar_system.htm", "/solar_system.htm"}));
        QVERIFY(stayedOpen);
    }

    void reopeningAfterANewReadingShowsTheNewMoment() {
        Read("25", 12, "1980", "06:00");
        QVERIFY(OpenDrawing([](QWidget*) {}));
        // Midnight at the turn of the century: zero days, so every mean angle is
        // the orbit's epoch.
        Read("1", 1, "2000", "00:00");
        QString caption;
        float earth = 0, mercury = 0, moon = 0;
        QVERIFY(OpenDrawing([&](QWidget* w) {
            caption = w->windowTitle();
            earth = s.Angle[0];
            mercury = s.Angle[1];
            moon = s.Angle[9];
        }));
        QCOMPARE(caption, QStringLiteral(" 01/01/2000"));
        QVERIFY(std::abs(earth - 342.000061) < 1e-3);
        QVERIFY(std::abs(mercury - 548.759492) < 1e-3);
        QVERIFY(std::abs(moon - 228.547773) < 1e-3);
    }

    void generalDatesKeepFourDigitYears() {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString us = GeneralDateText(DateTime::FromFields(1905, 3, 4, 17, 5, 9));
        const QString midnight = GeneralDateText(DateTime::FromFields(2005, 3, 4));
        QLocale::setDefault(before);
        QVERIFY2(us.startsWith(QStringLiteral("3/4/1905 ")), qPrintable(us));
        QVERIFY2(us.contains(QStringLiteral("5:05:09")), qPrintable(us));
        QCOMPARE(midnight, QStringLiteral("3/4/2005"));
    }

    void saveDrawingWritesTheKeptImage() {
        Read("25", 12, "1980", "06:00");
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/TEST.BMP");
        QFile::remove(path);
        QImage kept;
        QVERIFY(OpenDrawing([&](QWidget* w) {
            Smallest(w);
            s.SaveDrawing();
            kept = s.Picture1().Image();
        }));
        QImageReader reader(path);
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage saved = reader.read();
        QFile::remove(path);
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), kept.convertToFormat(QImage::Format_RGB32));
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::SolarSystemTest)
#include "solar_system_test.moc"
