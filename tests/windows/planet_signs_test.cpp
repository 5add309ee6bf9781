// The planet-signs window, opened from the main window after a real reading.
#include <QtTest>

#include "tables/sign_tables.h"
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

class PlanetSignsTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmMain& m = ui.m;
    frmPlanetSigns& f = PlanetSignsForm();

    void Read(const QString& day, int month, const QString& year, const QString& time) {
        ui.Reset();
        ui.Enter(QStringLiteral("JOHN"), day, month, year, time);
        ui.Calculate();
        QVERIFY(m.Command8->isEnabled());
    }

    // Opens the window with the main window's button, as the user does.
    bool Open(const std::function<void(QWidget*)>& body) {
        return WhileModal([&] { QTest::mouseClick(m.Command8, Qt::LeftButton); }, body);
    }

    static QString Name(int sign) { return QString::fromLatin1(SignName[static_cast<std::size_t>(sign)].c_str()); }

private slots:
    void initTestCase() { ui.Start(app); }

    void showsTheSignsOfTheReadingWithTheMoonFirst() {
        Read("25", 12, "1980", "06:00");
        // A swap of the Moon's row with a planet's must show: this reading puts the
        // Moon in a sign of its own.
        for (int k = 1; k <= 8; ++k) QVERIFY(PlanetSign[9] != PlanetSign[static_cast<std::size_t>(k)]);
        QStringList values, captions, ins;
        QString title;
        bool fixed = false;
        QVERIFY(Open([&](QWidget* w) {
            title = w->windowTitle();
            fixed = w->minimumSize() == w->maximumSize();
            for (int i = 0; i <= 10; ++i) values << f.Label10(i).Caption();
            for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 23}) captions << f.Label(n).Caption();
            for (int n : {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22}) ins << f.Label(n).Caption();
            // The Moon's row is the top of the left column, Mercury's below it.
            QCOMPARE(f.Label(1).y(), f.Label10(0).y());
            QVERIFY(f.Label10(0).y() < f.Label10(1).y());
            QCOMPARE(f.Label10(0).x(), f.Label10(1).x());
        }));
        QCOMPARE(title, QStringLiteral(" Signs of Planets"));
        QVERIFY(fixed);
        QStringList expected{Name(PlanetSign[9])};
        for (int k = 1; k <= 8; ++k) expected << Name(PlanetSign[static_cast<std::size_t>(k)]);
        expected << Name(static_cast<int>(NorthNodeValue)) << Name(static_cast<int>(SouthNodeValue));
        QCOMPARE(values, expected);
        QCOMPARE(captions, (QStringList{"Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                                        "Neptune", "Pluto", "Moon NN", "Moon SN"}));
        QCOMPARE(ins, QStringList(11, QStringLiteral("in")));
        QVERIFY(!f.IsLoaded());
    }

    void nodeValuesShowTheirSigns_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1.0 is the start of Aries") << 1.0 << "Aries";
        QTest::newRow("12.9 is late Pisces") << 12.9 << "Pisces";
        QTest::newRow("5.999") << 5.999 << "Leo";
        QTest::newRow("13 is Aries again") << 13.0 << "Aries";
        QTest::newRow("13.5") << 13.5 << "Aries";
        QTest::newRow("below Aries has no sign") << 0.5 << "";
    }
    void nodeValuesShowTheirSigns() {
        QFETCH(double, value);
        QFETCH(QString, shown);
        Read("25", 12, "1980", "06:00");
        // The window reads the state as it stands when it opens.
        NorthNodeValue = value;
        SouthNodeValue = value;
        QString north, south;
        QVERIFY(Open([&](QWidget*) {
            north = f.Label10(9).Caption();
            south = f.Label10(10).Caption();
        }));
        QCOMPARE(north, shown);
        QCOMPARE(south, shown);
    }

    void eachOpeningShowsTheLatestReading() {
        Read("25", 12, "1980", "06:00");
        PlanetSign[9] = 1;
        QString first, second;
        QVERIFY(Open([&](QWidget*) { first = f.Label10(0).Caption(); }));
        PlanetSign[9] = 7;
        QVERIFY(Open([&](QWidget*) { second = f.Label10(0).Caption(); }));
        QCOMPARE(first, QStringLiteral("Aries"));
        QCOMPARE(second, QStringLiteral("Libra"));
    }

    void escapeClosesAndTheNamesBoxGetsTheFocus() {
        Read("25", 12, "1980", "06:00");
        bool closedByEscape = false, otherKeysLeftItOpen = false;
        m.Text4->setFocus();
        QVERIFY(Open([&](QWidget* w) {
            QTest::keyClick(&f.Command2(), Qt::Key_A);
            QTest::keyClick(&f.Command1(), Qt::Key_Return);
            otherKeysLeftItOpen = f.IsLoaded() && QApplication::activeModalWidget() == w;
            QTest::keyClick(&f.Command1(), Qt::Key_Escape);
            closedByEscape = !f.IsLoaded();
        }));
        QVERIFY(otherKeysLeftItOpen);
        QVERIFY(closedByEscape);
        QCOMPARE(m.Window()->focusWidget(), static_cast<QWidget*>(m.Text1));
    }

    void escapeInTheDrawingClosesOnlyTheDrawing() {
        Read("25", 12, "1980", "06:00");
        bool drawingOpened = false, drawingClosed = false, signsStillOpen = false;
        QVERIFY(Open([&](QWidget* signs) {
            drawingOpened = WhileModal([&] { QTest::mouseClick(&f.Command2(), Qt::LeftButton); },
                                       [&](QWidget* drawing) {
                                           QVERIFY(drawing != signs);
                                           QVERIFY(SolarSystemForm().IsLoaded());
                                           QTest::keyClick(drawing, Qt::Key_Escape);
                                           drawingClosed = !SolarSystemForm().IsLoaded();
                                       });
            signsStillOpen = f.IsLoaded() && signs->isVisible();
        }));
        QVERIFY(drawingOpened);
        QVERIFY(drawingClosed);
        QVERIFY(signsStillOpen);
    }

    void helpOpensTopicTwo() {
        Read("25", 12, "1980", "06:00");
        // The help button and F1 each open this window's page of the help file.
        QStringList pages;
        bool stayedOpen = false;
        QVERIFY(Open([&](QWidget*) {
            QTest::mouseClick(&f.Command1(), Qt::LeftButton);
            pages << testing::TakeShownHelpPage();
            QTest::keyClick(&f.Command2(), Qt::Key_F1);
            pages << testing::TakeShownHelpPage();
            stayedOpen = f.IsLoaded();
        }));
        QCOMPARE(pages, QStringList({"/planet_signs.htm", "/planet_signs.htm"}));
        QVERIFY(stayedOpen);
    }

    void theHelpButtonComesFirstInTheTabOrder() {
        Read("25", 12, "1980", "06:00");
        QStringList order;
        QVERIFY(Open([&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            for (int i = 0; i < 3; ++i) {
                auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
                order << (button ? button->text() : QStringLiteral("?"));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        }));
        QCOMPARE(order, (QStringList{"&Help", "&View Solar System", "&Help"}));
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::PlanetSignsTest)
#include "planet_signs_test.moc"
