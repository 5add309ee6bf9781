#include <QClipboard>
#include <cmath>

#include "app/frm_main.h"
#include "tables/sign_tables.h"
#include "tables/state.h"
#include "tests/app/main_window_driver.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;

class MainWindowTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmMain& m = ui.m;

    DateTime Local() const { return BirthMomentLocal; }

private slots:
    void initTestCase() { ui.Start(app); }
    void init() {
        ui.Reset();
        app.messages.clear();
    }

    void dateChecksShowTheirMessageAndMoveTheFocus() {
        struct Case {
            const char* day;
            int month;
            const char* year;
            const char* message;  // nullptr: accepted, or no message at all
            MsgIcon icon;
            TextBox* frmMainControls::*focus;
            bool accepted;
        };
        const QString valid = QStringLiteral("Please enter a valid date");
        const Case cases[] = {
            {"31", 4, "1990", "Please enter a valid day", MsgIcon::Exclamation, &frmMainControls::Text2, false},
            {"5", 0, "1990", "Please enter a valid day", MsgIcon::Exclamation, &frmMainControls::Text2, false},
            {"12e400", 1, "1990", "Please enter a valid day", MsgIcon::Exclamation, &frmMainControls::Text2, false},
            {"0", 1, "1990", "Please enter a valid date", MsgIcon::Exclamation, &frmMainControls::Text2, false},
            {"abc", 1, "1990", "Please enter a valid date", MsgIcon::Exclamation, &frmMainControls::Text2, false},
            {"-1e400", 1, "1990", "Please enter a valid date", MsgIcon::Exclamation, &frmMainControls::Text2, false},
            {"10", 1, "2", "Please enter a valid date", MsgIcon::Exclamation, &frmMainControls::Text2, false},
            {"10", 1, "10000", "Please enter a valid date", MsgIcon::Exclamation, &frmMainControls::Text2, false},
            {"10", 1, "1e400", "Please enter a valid date", MsgIcon::Exclamation, &frmMainControls::Text2, false},
            {"10", 1, "1899", "Only dates from 1900-2099 are accepted", MsgIcon::None, &frmMainControls::Text4, false},
            {"10", 1, "2100", "Only dates from 1900-2099 are accepted", MsgIcon::None, &frmMainControls::Text4, false},
            {"29", 2, "2001", "Please enter a valid date", MsgIcon::Exclamation, &frmMainControls::Text1, false},
            {"29", 2, "2000", nullptr, MsgIcon::None, &frmMainControls::Text1, true},
            {"29", 2, "1900", nullptr, MsgIcon::None, &frmMainControls::Text1, true},
            {"  ", 2, "2000", nullptr, MsgIcon::None, &frmMainControls::Text1, false},
            {"10", 2, " ", nullptr, MsgIcon::None, &frmMainControls::Text1, false},
        };
        for (const Case& c : cases) {
            app.messages.clear();
            ui.Enter(QStringLiteral("ANN"), QString::fromLatin1(c.day), c.month, QString::fromLatin1(c.year));
            ui.Calculate();
            const QByteArray what = QByteArray(c.day) + "/" + QByteArray::number(c.month) + "/" + c.year;
            QCOMPARE(m.InputValid, c.accepted);
            if (c.message) {
                QVERIFY2(app.messages.size() == 1, what);
                QCOMPARE(app.messages[0].text, QString::fromLatin1(c.message));
                QCOMPARE(app.messages[0].icon, c.icon);
                QCOMPARE(app.messages[0].title, QStringLiteral("Velmora"));
            } else {
                QVERIFY2(app.messages.empty(), what);
            }
            QVERIFY2(QApplication::focusWidget() == m.*c.focus, what);
            // The name number is worked out whatever the date.
            QCOMPARE(m.Text3->text(), QStringLiteral("2"));
        }
        // 29 February 1900 is kept as typed, and its moment is the next day.
        ui.Enter(QString(), QStringLiteral("29"), 2, QStringLiteral("1900"));
        ui.Calculate();
        QCOMPARE(int(BirthDay), 29);
        QCOMPARE(int(BirthMonth), 2);
        QCOMPARE(Local(), DateTime::FromFields(1900, 3, 1, 12, 0));
    }

    void noMonthChosenStopsSilently() {
        ui.Enter(QStringLiteral("JOHN"), QStringLiteral("10"), 1, QStringLiteral("1990"));
        ui.Calculate();
        const std::uint8_t sun = SunSign;
        m.Combo1->setCurrentIndex(-1);
        ui.Type(m.Text2, QStringLiteral("20"));
        ui.Type(m.Text4, QStringLiteral("1970"));
        ui.Calculate();
        QVERIFY(app.messages.empty());
        QVERIFY(!m.InputValid);
        QCOMPARE(SunSign, sun);
        QCOMPARE(m.Text3->text(), QStringLiteral("9"));
    }

    void timesAsTyped() {
        struct Case {
            const char* time;
            int hour, minute;
            const char* message;
        };
        const Case cases[] = {
            {"13:15", 13, 15, nullptr},
            {"9", 9, 0, nullptr},
            {"9.5", 9, 5, nullptr},
            {"12 30", 12, 30, nullptr},
            {"12::30", 12, 0, nullptr},
            {":45", 0, 45, nullptr},
            {"1:30 p", 1, 30, nullptr},
            {"", 12, 0, nullptr},
            {"0930", 12, 0, "Please enter a valid time"},
            {"12:75", 12, 0, "Please enter a valid time"},
            {"1:30 pm", 12, 0, "Please use 24-hour format (i.e. 13:15), not AM/PM format..."},
            {"1:30 AM", 12, 0, "Please use 24-hour format (i.e. 13:15), not AM/PM format..."},
        };
        for (const Case& c : cases) {
            app.messages.clear();
            ui.Enter(QString(), QStringLiteral("15"), 6, QStringLiteral("1990"), QString::fromLatin1(c.time));
            ui.Calculate();
            QVERIFY2(m.InputValid, c.time);
            QCOMPARE(Local(), DateTime::FromFields(1990, 6, 15, c.hour, c.minute));
            if (c.message) {
                QVERIFY2(app.messages.size() == 1, c.time);
                QCOMPARE(app.messages[0].text, QString::fromLatin1(c.message));
                QCOMPARE(app.messages[0].icon, MsgIcon::Exclamation);
                QCOMPARE(QApplication::focusWidget(), m.Text12);
                // A rejected time gives no Ascendant.
                QCOMPARE(m.Label31->Caption(), QString());
            } else {
                QVERIFY2(app.messages.empty(), c.time);
            }
        }
    }

    void theAdjustmentIsAddedAndClamped() {
        struct Case {
            int adjust;
            const char* time;
            DateTime local;
        };
        const Case cases[] = {
            {3, "22:40", DateTime::FromFields(1990, 6, 16, 0, 0)},
            {1, "23:30", DateTime::FromFields(1990, 6, 16, 0, 30)},
            {-3, "01:20", DateTime::FromFields(1990, 6, 15, 0, 20)},
            {-3, "", DateTime::FromFields(1990, 6, 15, 12, 0)},
        };
        for (const Case& c : cases) {
            ui.Enter(QString(), QStringLiteral("15"), 6, QStringLiteral("1990"), QString::fromLatin1(c.time));
            ui.SetAdjustment(c.adjust);
            QCOMPARE(m.LmtAdjust, std::int16_t(c.adjust));
            QCOMPARE(Local(), c.local);
            ui.SetAdjustment(0);
        }
    }

    void theZoneMovesTheMomentToUniversalTime() {
        ui.Enter(QString(), QStringLiteral("15"), 6, QStringLiteral("1990"));
        ui.SetZone(2);
        QCOMPARE(BirthMomentUT, DateTime::FromFields(1990, 6, 15, 10, 0));
        ui.Type(m.Text12, QStringLiteral("23:59"));
        ui.SetZone(-12);
        QCOMPARE(BirthMomentUT, DateTime::FromFields(1990, 6, 16, 11, 59));
        QCOMPARE(QApplication::focusWidget(), m.Text12);
    }

    void spinnerCaptions() {
        const std::tuple<int, const char*, const char*> zones[] = {
            {-5, "-", "05"}, {12, "+", "12"}, {0, "+", "00"}, {-12, "-", "12"}};
        for (auto [zone, sign, hours] : zones) {
            ui.SetZone(zone);
            QCOMPARE(m.TimeZone, std::int16_t(zone));
            QCOMPARE(m.Label45->Caption(), QString::fromLatin1(sign));
            QCOMPARE(m.Label46->Caption(), QString::fromLatin1(hours));
        }
        const std::tuple<int, const char*, const char*> adjustments[] = {
            {-3, "-", "3"}, {3, "+", "3"}, {0, "+", "0"}};
        for (auto [adjust, sign, hours] : adjustments) {
            ui.SetAdjustment(adjust);
            QCOMPARE(m.Label44->Caption(), QString::fromLatin1(sign));
            QCOMPARE(m.Label42->Caption(), QString::fromLatin1(hours));
        }
        // The upper arrow raises the offset by one hour.
        ui.SetZone(0);
        QTest::mouseClick(m.VScroll2, Qt::LeftButton, {}, QPoint(m.VScroll2->width() / 2, 2));
        QCOMPARE(m.TimeZone, std::int16_t(1));
    }

    void nameNumbers() {
        struct Case {
            const char* names;
            const char* root;
            const char* compound;
        };
        const Case cases[] = {
            {"JOHN", "9", "18"},
            {"john", "9", "18"},
            {"7", "7", ""},
            {"JOS\xC3\x89", "7", "16"},          // valued as JOSE
            {"jos\xC3\xA9", "7", "16"},
            {"JOSE", "7", "16"},
            {"ANN MARIE", "6", "15"},
            {"ANN  MARIE", "6", "15"},
            {"ANN   MARIE", "6", "15"},
            {"\xC3\x86\xC3\x91", "0", ""},       // letters without a value
            {"MOON", "5", "23"},
            {"JOHN JOHN JOHN JOHN JOHN JOHN", "9", ""},    // 54: digit sum below 10
            {"JOHN JOHN JOHN JOHN JOHN JOHN E", "5", "14"},  // 59: its digit sum
            {"JOHN JOHN JOHN JOHN JOHN JOHN A", "1", "10"},  // 55
        };
        for (const Case& c : cases) {
            ui.Type(m.Text1, QString::fromUtf8(c.names));
            ui.Calculate();
            QCOMPARE(m.Text3->text(), QString::fromLatin1(c.root));
            QCOMPARE(m.Text5->text(), QString::fromLatin1(c.compound));
        }
        // The compound of an earlier name does not linger.
        ui.Type(m.Text1, QStringLiteral("MOON"));
        ui.Calculate();
        ui.Type(m.Text1, QStringLiteral("ABC"));
        ui.Calculate();
        QCOMPARE(m.Text3->text(), QStringLiteral("6"));
        QCOMPARE(m.Text5->text(), QString());
        // Blanks only: nothing changes (the boxes emptied as the name went blank).
        ui.Type(m.Text1, QStringLiteral("   "));
        QCOMPARE(m.Text3->text(), QString());
        ui.Calculate();
        QCOMPARE(m.Text3->text(), QString());
    }

    void moreThanFiftyWordsCountTheFirstFifty() {
        QString names;
        for (int i = 0; i < 60; ++i) names += QStringLiteral("A ");
        ui.Type(m.Text1, names);
        ui.Calculate();
        QCOMPARE(int(m.NameWordCount), 50);
        QCOMPARE(m.Text3->text(), QStringLiteral("5"));   // fifty ones
        QCOMPARE(m.Text5->text(), QStringLiteral("50"));
    }

    void aVeryLongWordGetsItsTrueNameNumber() {
        // Pasted as a user pastes it: the box takes a text of any length.
        struct Case {
            QString word;
            const char* root;
            const char* compound;
        };
        const Case cases[] = {
            {QString(4682, QLatin1Char('Z')), "5", "23"},   // 32774
            {QString(40000, QLatin1Char('A')), "4", ""},
            {QString(4681, QLatin1Char('Z')), "7", "25"},   // 32767
        };
        for (const Case& c : cases) {
            QGuiApplication::clipboard()->setText(c.word);
            QTest::mouseClick(m.Text1, Qt::LeftButton);
            QTest::keyClick(m.Text1, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(m.Text1, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(m.Text1->text().size(), c.word.size());
            ui.Calculate();
            QCOMPARE(m.Text3->text(), QString::fromLatin1(c.root));
            QCOMPARE(m.Text5->text(), QString::fromLatin1(c.compound));
        }
    }

    void birthNumbersCardsAndLifePaths() {
        struct Case {
            const char* day;
            int month;
            const char* year;
            const char* root;
            const char* compound;
            int card;
            const char* pathRoot;
            const char* pathCompound;
        };
        const Case cases[] = {
            {"7", 3, "1990", "7", "", 7, "2", "20"},
            {"22", 3, "1990", "4", "22", 0, "8", "35"},
            {"28", 3, "1990", "1", "28", 1, "5", "14"},
            {"29", 3, "1990", "2", "29", 2, "6", "15"},
            {"25", 12, "1980", "7", "25", 7, "1", "19"},
            {"11", 11, "2000", "2", "11", 11, "6", "24"},
            {"1", 1, "2005", "1", "", 1, "9", ""},
            {"12.6", 1, "2005", "4", "13", 13, "3", "12"},
        };
        for (const Case& c : cases) {
            ui.Enter(QString(), QString::fromLatin1(c.day), c.month, QString::fromLatin1(c.year));
            ui.Calculate();
            QVERIFY2(m.InputValid, c.day);
            QCOMPARE(m.Text6->text(), QString::fromLatin1(c.root));
            QCOMPARE(m.Text7->text(), QString::fromLatin1(c.compound));
            QCOMPARE(int(CardIndex), c.card);
            QCOMPARE(m.Text14->text(), QString::fromLatin1(c.pathRoot));
            QCOMPARE(m.Text13->text(), QString::fromLatin1(c.pathCompound));
        }
    }

    void sunPeriodsByLongitude() {
        ui.Enter(QString(), QStringLiteral("10"), 4, QStringLiteral("1990"));
        ui.Calculate();
        const std::pair<double, int> cases[] = {
            {2.39, 48}, {2.41, 1}, {2.4, 1}, {32.5, 5}, {9.89, 1}, {9.91, 2}, {354.91, 48}, {360, 48}};
        for (auto [longitude, period] : cases) {
            SunLongitude = longitude;
            m.ShowBirthResults();
            QCOMPARE(int(SunTypeIndex), period);
        }
    }

    void theBalanceSumsAndItsBars() {
        ui.Enter(QString(), QStringLiteral("15"), 6, QStringLiteral("1990"));
        ui.Calculate();
        QCOMPARE(FirePercent + EarthPercent + AirPercent + WaterPercent, 112.0f);
        QCOMPARE(CardinalPercent + FixedPercent + MutablePercent, 100.0f);
        QCOMPARE(m.Label31->Caption(), QString());
        ui.Type(m.Text12, QStringLiteral("10:30"));
        ui.Calculate();
        QVERIFY(std::abs(FirePercent + EarthPercent + AirPercent + WaterPercent - 115.3333f) < 1e-3f);
        QVERIFY(std::abs(CardinalPercent + FixedPercent + MutablePercent - 102.9412f) < 1e-3f);
        QVERIFY(!m.Label31->Caption().isEmpty());
        QCOMPARE(int(AscSign), 0);
        for (float p : {FirePercent, EarthPercent, AirPercent, WaterPercent}) QVERIFY(p >= 3.0f);
        for (Shape* bar : {m.Shape2, m.Shape5, m.Shape7, m.Shape6, m.Shape8, m.Shape9, m.Shape10, m.Shape11})
            QVERIFY(bar->isVisible());
        QCOMPARE(m.Image7->toolTip(), QString::number(std::floor(FirePercent)) + "%");
    }

    void ties() {
        FirePercent = AirPercent = 40;
        EarthPercent = WaterPercent = 16;
        CardinalPercent = MutablePercent = 40;
        FixedPercent = 20;
        m.ShowPrimaryElementModality();
        QCOMPARE(m.Label39->Caption(), QStringLiteral("FIRE"));
        QCOMPARE(m.Label37->Caption(), QStringLiteral("CARDINAL"));
        EarthPercent = WaterPercent = 41.9f;
        FixedPercent = MutablePercent = 41;
        m.ShowPrimaryElementModality();
        QCOMPARE(m.Label39->Caption(), QStringLiteral("EARTH"));
        QCOMPARE(m.Label39->toolTip(), QStringLiteral("41%"));
        QCOMPARE(m.Label37->Caption(), QStringLiteral("FIXED"));
    }

    void buttonsEnableWithAReading() {
        QVERIFY(!m.Command8->isEnabled());
        QVERIFY(!m.Command10->isEnabled());
        ui.Enter(QString(), QStringLiteral("15"), 6, QStringLiteral("1990"));
        ui.Calculate();
        QVERIFY(m.Command8->isEnabled());
        QCOMPARE(m.Command8->BackColor(), 0xFFC0C0u);
        QVERIFY(!m.Command10->isEnabled());
        ui.Type(m.Text1, QStringLiteral("ANN"));
        ui.Calculate();
        QVERIFY(m.Command10->isEnabled());
        // A rejected date keeps the buttons as they are.
        ui.Type(m.Text2, QStringLiteral("31"));
        ui.ChooseMonth(4);
        ui.Calculate();
        QVERIFY(m.Command8->isEnabled() && m.Command10->isEnabled());
        ui.Type(m.Text1, QString());
        QVERIFY(!m.Command10->isEnabled());
        QCOMPARE(m.Command10->BackColor(), 0xC0C0C0u);
    }

    void clearEmptiesTheWindowAndKeepsTheSpinners() {
        ui.SetZone(-5);
        ui.SetAdjustment(2);
        ui.Enter(QStringLiteral("ANN"), QStringLiteral("15"), 6, QStringLiteral("1990"), QStringLiteral("10:30"));
        ui.Calculate();
        const float cardinal = CardinalPercent;
        QTest::mouseClick(m.Command2, Qt::LeftButton);
        for (TextBox* box : {m.Text1, m.Text2, m.Text3, m.Text4, m.Text5, m.Text6, m.Text7, m.Text12, m.Text13, m.Text14})
            QCOMPARE(box->text(), QString());
        for (Label* l : {m.Label25, m.Label15, m.Label10, m.Label9, m.Label26, m.Label27, m.Label23,
                           m.Label16, m.Label6, m.Label31, m.Label29, m.Label4, m.Label37, m.Label39})
            QCOMPARE(l->Caption(), QString());
        QCOMPARE(m.Text8->Text(), QString());
        QCOMPARE(m.Combo1->currentIndex(), 0);
        QCOMPARE(m.Label3->Caption(), QStringLiteral("~"));
        QCOMPARE(m.Label41->Caption(), QStringLiteral("~"));
        QCOMPARE(m.Label32->Caption(), QStringLiteral("0\u00B0"));
        QCOMPARE(m.Picture1->toolTip(), QStringLiteral("Sun Sign"));
        QCOMPARE(m.Picture2->toolTip(), QStringLiteral("Major Arcana"));
        QVERIFY(m.Picture2->Pixmap().isNull());
        for (Shape* bar : {m.Shape2, m.Shape5, m.Shape7, m.Shape6, m.Shape8, m.Shape9, m.Shape10, m.Shape11})
            QVERIFY(!bar->isVisible());
        QCOMPARE(m.Image7->toolTip(), QString());
        QCOMPARE(FirePercent + EarthPercent + AirPercent + WaterPercent, 0.0f);
        QCOMPARE(CardinalPercent, cardinal);
        QVERIFY(PrimaryElementText.empty() && PrimaryModalityText.empty());
        QVERIFY(!m.Command8->isEnabled() && !m.Command10->isEnabled());
        QCOMPARE(m.TimeZone, std::int16_t(-5));
        QCOMPARE(m.LmtAdjust, std::int16_t(2));
        QCOMPARE(m.Label46->Caption(), QStringLiteral("05"));
        QCOMPARE(QApplication::focusWidget(), m.Text1);
        QVERIFY(!m.Timer1->isActive());
    }

    void erasingTheTimeBlanksTheAscendant() {
        ui.Enter(QString(), QStringLiteral("15"), 6, QStringLiteral("1990"), QStringLiteral("10:30"));
        ui.Calculate();
        QVERIFY(!m.Label31->Caption().isEmpty());
        ui.Type(m.Text12, QStringLiteral(" "));
        m.Text1->setFocus();
        QVERIFY(!m.Label31->Caption().isEmpty());
        ui.Type(m.Text12, QString());
        m.Text1->setFocus();
        QCOMPARE(m.Label31->Caption(), QString());
        QCOMPARE(m.Label29->Caption(), QString());
        QCOMPARE(m.Label4->Caption(), QString());
        QCOMPARE(FirePercent + EarthPercent + AirPercent + WaterPercent, 112.0f);
    }

    void theLatitudeBlinksWhileATimeIsTyped() {
        QVERIFY(!m.Timer1->isActive());
        m.Text12->setFocus();
        QTest::keyClick(m.Text12, Qt::Key_1);
        QVERIFY(m.Timer1->isActive());
        QCOMPARE(m.Timer1->interval(), 350);
        const bool phase = m.BlinkOn;
        m.Timer1_Timer();
        QCOMPARE(m.Label32->palette().color(QPalette::WindowText),
                 phase ? QColor(255, 255, 255) : QColor(128, 255, 128));
        QCOMPARE(m.BlinkOn, !phase);
        ui.Calculate();
        QVERIFY(!m.Timer1->isActive());
        QCOMPARE(m.Label32->palette().color(QPalette::WindowText), QColor(128, 255, 128));
    }

    void changingTheDateResetsTheLatitude() {
        for (int which = 0; which < 3; ++which) {
            m.Latitude = 51;
            m.Label32->SetCaption(QStringLiteral("51\u00B0N"));
            if (which == 0) ui.Type(m.Text2, QStringLiteral("3"));
            if (which == 1) ui.Type(m.Text4, QStringLiteral("1999"));
            if (which == 2) ui.ChooseMonth(m.Combo1->currentIndex() == 5 ? 6 : 5);
            QCOMPARE(m.Latitude, 0.0);
            QCOMPARE(m.Label32->Caption(), QStringLiteral("0\u00B0"));
        }
    }

    void focusSelectsTheLeadingCharacters() {
        ui.Type(m.Text1, QString(60, QLatin1Char('A')));
        m.Text2->setFocus();
        QTest::keyClick(m.Text2, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), m.Text1);
        QCOMPARE(m.Text1->selectedText().size(), 50);
        ui.Type(m.Text4, QStringLiteral("1990123"));
        m.Text1->setFocus();
        m.Text4->setFocus(Qt::TabFocusReason);
        QCOMPARE(m.Text4->selectedText(), QStringLiteral("19901"));
    }

    void enterPressesCalculate() {
        ui.Enter(QStringLiteral("JOHN"), QStringLiteral("1"), 1, QStringLiteral("2000"));
        m.Text3->clear();
        QTest::keyClick(m.Text4, Qt::Key_Return);
        QCOMPARE(m.Text3->text(), QStringLiteral("9"));
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::MainWindowTest)
#include "main_window_test.moc"
