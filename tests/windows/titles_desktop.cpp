// The title bars of every window as the window manager shows them: the program
// started as a user starts it, each window opened the way a user opens it, and
// the titles read from the X desktop.
#include <QMessageBox>
#include <QTemporaryDir>
#include <QtTest>

#include "app/frm_main.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/program_names.h"
#include "platform/widgets/test_seam.h"
#include "tables/state.h"
#include "tests/app/main_window_driver.h"
#include "tests/windows/desktop.h"
#include "windows/frm_about.h"
#include "windows/frm_app_info.h"
#include "windows/frm_credits.h"
#include "windows/frm_dayinfo.h"
#include "windows/frm_ginfo.h"
#include "windows/frm_hselect.h"
#include "windows/frm_info.h"
#include "windows/frm_interpret.h"
#include "windows/frm_latitude_select.h"
#include "windows/frm_mainfo.h"
#include "windows/frm_planet_signs.h"
#include "windows/frm_select_name.h"
#include "windows/frm_solar_system.h"
#include "windows/frm_summary.h"

namespace velmora {

using testing::WhenMessageBox;
using testing::WhenModal;
using testing::XProperty;

class TitlesTest : public QObject {
    Q_OBJECT
    frmMain& m = MainForm();
    std::vector<MsgBoxCall> messages;

    // The title as the program sets it, as the window carries it and as the
    // window manager shows it, once the window manager has taken the window.
    void ExpectTitle(QWidget* w, const QString& caption) {
        QCOMPARE(w->windowTitle(), caption);
        const WId id = w->winId();
        QTRY_VERIFY_WITH_TIMEOUT(XProperty(id, "_NET_WM_VISIBLE_NAME").has_value(), 5000);
        QCOMPARE(XProperty(id, "_NET_WM_NAME"), std::optional<QString>(caption));
        QCOMPARE(XProperty(id, "_NET_WM_VISIBLE_NAME"), std::optional<QString>(caption));
    }
    // A window without an icon shows none: the window manager would draw the
    // program's (the window group's) or a default one of its own where the
    // window names no icon, so the window names a blank one.
    void ExpectNoIcon(QWidget* w) {
        const auto property = XProperty(w->winId(), "_NET_WM_ICON");
        QVERIFY(property.has_value());
        const QString icon = property->trimmed();
        const qsizetype header = icon.indexOf(QStringLiteral("):"));
        QVERIFY2(icon.startsWith(QStringLiteral("Icon (")) && header > 0, qPrintable(icon));
        // xprop draws each pixel of the icon as a character, a transparent one as a blank.
        QVERIFY2(icon.mid(header + 2).trimmed().isEmpty(), qPrintable(icon));
    }

    void Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }

    void Read() {
        testing::MainWindowDriver ui;
        ui.Reset();
        ui.Enter(QStringLiteral("JOHN"), QStringLiteral("25"), 12, QStringLiteral("1980"),
                 QStringLiteral("06:00"));
        ui.Calculate();
    }

private slots:
    void initTestCase() {
        test_seam::SetMsgBoxRecorder([this](const MsgBoxCall& call) { messages.push_back(call); });
        ProgramFolder = qEnvironmentVariable("VELMORA_TEST_PROGRAM_DIR");
        QVERIFY(QTest::qWaitForWindowActive(m.Window()));
        ExpectTitle(m.Window(), QStringLiteral(" Velmora"));
        Read();
    }
    void cleanupTestCase() { test_seam::SetMsgBoxRecorder({}); }

    void thePopupsHaveNeitherCaptionNorIcon() {
        bool seen = false;
        auto check = [&](QWidget* w) {
            seen = true;
            ExpectTitle(w, QString());
            ExpectNoIcon(w);
        };
        struct Case {
            Form& popup;
            QWidget* control;
        } cases[] = {{GInfoForm(), m.Label5}, {MAInfoForm(), m.Label27}, {DayInfoForm(), m.Label3}};
        for (const Case& c : cases) {
            seen = false;
            WhenModal(c.popup, check);
            Click(c.control);
            QVERIFY2(seen, qPrintable(c.control->objectName()));
            // The next showing too: the popup is loaded afresh.
            seen = false;
            WhenModal(c.popup, check);
            Click(c.control);
            QVERIFY(seen);
        }
    }

    void windowsOpenedFromTheMainWindow() {
        int seen = 0;
        WhenModal(SelectNameForm(), [&](QWidget* w) {
            ++seen;
            ExpectTitle(w, QString());
            ExpectNoIcon(w);
        });
        Click(m.Command6);
        WhenModal(LatitudeSelectForm(), [&](QWidget* w) {
            ++seen;
            ExpectTitle(w, QStringLiteral("Latitide of brith - Please Select"));
        });
        Click(m.Command5);
        // "?", then "&About": the about box, and the credits after it.
        WhenModal(HselectForm(), [&](QWidget* w) {
            ++seen;
            ExpectTitle(w, QString());
            WhenModal(AboutForm(), [&](QWidget* about) {
                ++seen;
                ExpectTitle(about, QStringLiteral("About Velmora"));
            });
            WhenModal(CreditsForm(), [&](QWidget* credits) {
                ++seen;
                ExpectTitle(credits, QString());
            });
            Click(HselectForm().Command2);
        });
        Click(m.Command9);
        QCOMPARE(seen, 5);
    }

    void planetSignsAndTheSolarSystem() {
        int seen = 0;
        WhenModal(PlanetSignsForm(), [&](QWidget* w) {
            ++seen;
            ExpectTitle(w, QStringLiteral(" Signs of Planets"));
            WhenModal(SolarSystemForm(), [&](QWidget* s) {
                ++seen;
                ExpectTitle(s, QLatin1Char(' ') + GeneralDateText(BirthMomentUT));
                QVERIFY(s->windowTitle().size() > 8);
            });
            Click(&PlanetSignsForm().Command2());
        });
        Click(m.Command8);
        QCOMPARE(seen, 2);
    }

    void theViewersCarryTheCaptionTheirCallerGives() {
        Click(m.Command10);
        QVERIFY(SummaryForm().IsLoaded());
        ExpectTitle(SummaryForm().Window(), QStringLiteral(" JOHN"));
        SummaryForm().Unload();

        // A document that opens: the caller's caption. One that fails: none.
        Click(m.Label9);
        QVERIFY(InterpretForm().IsLoaded());
        const QString caption = InterpretForm().Window()->windowTitle();
        QVERIFY(!caption.isEmpty());
        ExpectTitle(InterpretForm().Window(), caption);
        InterpretForm().Unload();
        QCoreApplication::processEvents();
        QTemporaryDir empty;
        ProgramFolder = empty.path();
        messages.clear();
        Click(m.Label9);
        ProgramFolder = qEnvironmentVariable("VELMORA_TEST_PROGRAM_DIR");
        QCOMPARE(messages.size(), std::size_t(1));
        QVERIFY(InterpretForm().IsLoaded());
        ExpectTitle(InterpretForm().Window(), QString());
        InterpretForm().Unload();
    }

    void windowsNoUserOpens() {
        InfoForm().Show();
        ExpectTitle(InfoForm().Window(), QStringLiteral("Times"));
        InfoForm().Unload();
        bool seen = false;
        WhenModal(AppInfoForm(), [&](QWidget* w) {
            seen = true;
            ExpectTitle(w, QStringLiteral("  Velmora"));
        });
        AppInfoForm().ShowModal();
        QVERIFY(seen);
    }

    void messageBoxesNameTheirTitleOrTheProgram() {
        test_seam::SetMsgBoxRecorder({});
        const std::pair<QString, QString> cases[] = {
            {QStringLiteral("Application instance"), QStringLiteral("Application instance")},
            {QString(), QStringLiteral("Velmora")}};
        for (const auto& [given, shown] : cases) {
            bool seen = false;
            WhenMessageBox([&, shown = shown](QWidget* box) {
                seen = true;
                ExpectTitle(box, shown);
            });
            MsgBox(QStringLiteral("Velmora is already running."), MsgIcon::Exclamation, given);
            QVERIFY(seen);
        }
        test_seam::SetMsgBoxRecorder([this](const MsgBoxCall& call) { messages.push_back(call); });
    }
};

}  // namespace velmora

int main(int argc, char** argv) { return velmora::testing::RunWithProgram<velmora::TitlesTest>(argc, argv); }

#include "titles_desktop.moc"
