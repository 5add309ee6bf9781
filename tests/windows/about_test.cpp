// The about sequence (about box, then credits), its web links and the system
// information look-up, and the notice window's setting.
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QTimer>
#include <functional>

#include "platform/desktop/start_program.h"
#include "platform/desktop/test_seam.h"
#include "platform/store/settings_store.h"
#include "platform/text/qstring_bridge.h"
#include "platform/widgets/test_seam.h"
#include "tables/explanations.h"
#include "tests/app/main_window_driver.h"
#include "tests/platform/store/store_faults.h"
#include "tests/windows/stand_in_browser.h"
#include "windows/frm_about.h"
#include "windows/frm_app_info.h"
#include "windows/frm_credits.h"
#include "windows/frm_hselect.h"
#include "windows/launch_browser.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;

namespace {

// What the program starter was asked to start.
struct Start {
    QString program;
    QStringList arguments;
};

const std::string kInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

void StoreValue(const std::string& key, const std::string& name, const std::string& value) {
    QVERIFY(SettingsStore::User().SaveSetting("HKEY_LOCAL_MACHINE", key, name, value));
}

void ClearValues() {
    SettingsStore::User().DeleteSetting("HKEY_LOCAL_MACHINE", kInfoKey, "PATH");
    SettingsStore::User().DeleteSetting("HKEY_LOCAL_MACHINE", kLocationKey, "MSINFO");
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class AboutTest : public QObject {
    Q_OBJECT
    AppFixture app;
    testing::StandInDesktop desktop;
    MainWindowDriver ui;
    frmMain& m = ui.m;
    QTemporaryDir programFolder;
    std::vector<Start> starts;
    // The probe file as it stood while each message was shown.
    std::vector<QByteArray> probeAtMessage;

    QString Probe() const { return programFolder.filePath(kBrowserProbeName); }

    // Runs step once form's window is up and active, from inside its modal loop.
    void WhenShown(Form& form, std::function<void(QWidget*)> step) {
        auto* poll = new QTimer(qApp);
        auto deadline = std::make_shared<QDeadlineTimer>(5000);
        QObject::connect(poll, &QTimer::timeout, [poll, deadline, &form, step] {
            if (deadline->hasExpired()) {
                poll->deleteLater();
                return;
            }
            if (!form.IsLoaded() || !form.Window()->isVisible()) return;
            poll->stop();
            poll->deleteLater();
            QWidget* w = form.Window();
            w->activateWindow();
            // The offscreen platform does not activate a new window by itself.
            (void)QTest::qWaitFor([w] { return QApplication::activeWindow() == w; }, 1000);
            step(w);
        });
        poll->start(5);
    }

    // Records each start of the program starter in place of starting anything.
    void RecordStarts() {
        test_seam::SetProgramStarter([this](const QString& program, const QStringList& arguments) {
            starts.push_back({program, arguments});
            return true;
        });
    }

    // The browser's starts, once the expected number has come.
    QList<testing::BrowserStart> BrowserStarts(qsizetype expected) {
        (void)QTest::qWaitFor([&] { return desktop.Starts().size() >= expected; }, 5000);
        return desktop.Starts();
    }

private slots:
    void initTestCase() {
        desktop.SetDefault("{folder}/browser %u", app.ConfigPath());
        desktop.UseHere();
        ui.Start(app);
        SetBrowserProbeFolder(programFolder.path());
        RecordStarts();
        test_seam::SetMsgBoxRecorder([this](const MsgBoxCall& call) {
            app.messages.push_back(call);
            probeAtMessage.push_back(ReadFile(Probe()));
        });
    }

    void cleanup() {
        starts.clear();
        app.messages.clear();
        probeAtMessage.clear();
        desktop.ForgetStarts();
        desktop.FailStarts(false);
        desktop.Linger(0);
        ClearValues();
    }

    void aboutThenCreditsThenBackToTheMainWindow() {
        enum class Close { OK, Enter, Esc, CloseBox };
        const std::pair<Close, Close> ways[] = {
            {Close::OK, Close::Esc}, {Close::Enter, Close::CloseBox}, {Close::Esc, Close::Esc}};
        for (auto [aboutClose, creditsClose] : ways) {
            bool sawAbout = false, sawCredits = false;
            WhenShown(HselectForm(), [&](QWidget*) {
                WhenShown(AboutForm(), [&](QWidget* w) {
                    sawAbout = true;
                    frmAbout& a = AboutForm();
                    QCOMPARE(w->windowTitle(), QStringLiteral("About Velmora"));
                    QCOMPARE(a.lblTitle->text(), QStringLiteral("Velmora"));
                    QCOMPARE(a.lblVersion->text(), QStringLiteral("1.01"));
                    QCOMPARE(a.Label1->text(), QStringLiteral("Orvane"));
                    QCOMPARE(a.Label2->text(), QString::fromLatin1(kProductWebPage));
                    QCOMPARE(a.Label7->text(), QString::fromLatin1(kMakerWebSite));
                    QCOMPARE(w->size(), TwipsRect(0, 0, 5775, 3510).size());
                    QCOMPARE(a.picIcon->size(), QSize(32, 32));
                    QVERIFY(!a.Image1->Pixmap().isNull());
                    QCOMPARE(w->focusWidget(), a.cmdOK);
                    // The chooser waits behind the about box.
                    QVERIFY(HselectForm().IsLoaded());
                    WhenShown(CreditsForm(), [&](QWidget* c) {
                        sawCredits = true;
                        frmCredits& cr = CreditsForm();
                        QVERIFY(c->windowTitle().isEmpty());
                        QCOMPARE(cr.Label1->text(), QStringLiteral("CREDITS"));
                        QCOMPARE(cr.Label2->text(), QStringLiteral("Velmora contains information "
                                                                   "from various sources, including:"));
                        QCOMPARE(cr.Label2->palette().color(QPalette::WindowText), QColor(0, 0, 0xC0));
                        QCOMPARE(cr.Label3->text(), FromAnsi(kCreditsBirthdaySource));
                        QCOMPARE(cr.Label4->text(), FromAnsi(kCreditsSignSource));
                        // The boxes overlap, so each entry's wrapped text must end
                        // half a line above the next entry and inside the window.
                        auto textBottom = [](Label* l) {
                            const QRect r = QFontMetrics(l->font()).boundingRect(
                                QRect(0, 0, l->width(), 10000), Qt::TextWordWrap | l->alignment(),
                                l->text());
                            return l->y() + r.height();
                        };
                        const int gap = QFontMetrics(cr.Label3->font()).height() / 2;
                        QVERIFY(textBottom(cr.Label2) + gap <= cr.Label3->y());
                        QVERIFY(textBottom(cr.Label3) + gap <= cr.Label4->y());
                        QVERIFY(textBottom(cr.Label4) <= c->height());
                        QVERIFY(!AboutForm().IsLoaded());
                        if (creditsClose == Close::Esc) QTest::keyClick(c, Qt::Key_Escape);
                        else c->close();
                        QVERIFY(!CreditsForm().IsLoaded());
                    });
                    switch (aboutClose) {
                        case Close::OK: QTest::mouseClick(a.cmdOK, Qt::LeftButton); break;
                        case Close::Enter: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
                        default: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
                    }
                });
                QTest::mouseClick(HselectForm().Command2, Qt::LeftButton);
            });
            QTest::mouseClick(m.Command9, Qt::LeftButton);
            QVERIFY(sawAbout && sawCredits);
            QVERIFY(!HselectForm().IsLoaded() && !AboutForm().IsLoaded() && !CreditsForm().IsLoaded());
            QVERIFY(!QApplication::activeModalWidget());
            QVERIFY(m.Window()->isVisible());
        }
        QVERIFY(starts.empty() && desktop.Starts().isEmpty());
        QVERIFY(app.messages.empty());
    }

    void theLinksOpenTheirAddressesAndLeaveTheBoxOpen() {
        bool ran = false;
        WhenShown(AboutForm(), [&](QWidget*) {
            ran = true;
            frmAbout& a = AboutForm();
            const std::pair<QWidget*, const char*> links[] = {
                {a.Label2, kProductWebPage}, {a.Label7, kMakerWebSite}, {a.Image1, kMakerWebSite}};
            for (auto [link, address] : links) {
                QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
                desktop.ForgetStarts();
                QTest::mouseClick(link, Qt::LeftButton);
                const auto browserStarts = BrowserStarts(1);
                QCOMPARE(browserStarts.size(), qsizetype(1));
                QCOMPARE(browserStarts[0].program, desktop.Browser());
                QCOMPARE(browserStarts[0].arguments, QStringList{QString::fromLatin1(address)});
                QVERIFY(AboutForm().IsLoaded());
                QCOMPARE(QApplication::activeModalWidget(), AboutForm().Window());
            }
            a.cmdOK_Click();
        });
        AboutForm().ShowModal();
        QVERIFY(ran);
        QVERIFY(app.messages.empty());
        QVERIFY(!QFile::exists(Probe()));
    }

    void theOpenerHandsOnTheAddressAndCleansUp() {
        // The lookup asks about a small HTML file that is gone afterwards,
        // even when one of that name was there before.
        QFile old(Probe());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(100, 'x'));
        old.close();
        const QString address = QStringLiteral("  https://www.velmora.example/a page?x=1&y=2 ");
        LaunchBrowser(address, m.Window());
        const auto browserStarts = BrowserStarts(1);
        QCOMPARE(browserStarts.size(), qsizetype(1));
        QCOMPARE(browserStarts[0].arguments, QStringList{address});
        QVERIFY(!QFile::exists(Probe()));
        QVERIFY(app.messages.empty());

        // A browser that does not start; the message comes while the probe,
        // as the lookup read it, is still there.
        desktop.FailStarts(true);
        LaunchBrowser(QString::fromLatin1(kMakerWebSite), m.Window());
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, QStringLiteral("Web Page Not Opened"));
        QCOMPARE(app.messages[0].title, QStringLiteral("URL Failed"));
        QCOMPARE(app.messages[0].icon, MsgIcon::Exclamation);
        QCOMPARE(probeAtMessage[0], QByteArray("\"<HTML> <\\HTML>\"\r\n"));
        QCOMPARE(probeAtMessage[0].size(), 18);
        QVERIFY(!QFile::exists(Probe()));
        QCOMPARE(desktop.Starts().size(), qsizetype(1));
    }

    void aBrowserLeftOpenIsNotWaitedForAndLeavesNothingBehind() {
        // A browser still running is reaped once it ends: no zombie is left
        // for each link opened.
        desktop.Linger(1);
        LaunchBrowser(QString::fromLatin1(kProductWebPage), m.Window());
        const auto browserStarts = BrowserStarts(1);
        QCOMPARE(browserStarts.size(), qsizetype(1));
        const QString process = QStringLiteral("/proc/%1").arg(browserStarts[0].pid);
        QVERIFY(QFile::exists(process));
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(process), 10000);
        QVERIFY(app.messages.empty());
    }

    void theProbeNeverWritesThroughALink() {
        // A link of that name, or a folder that cannot take the file: the
        // lookup goes on in a private folder and the link's target is untouched.
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("precious.txt");
        QFile t(target);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("precious");
        t.close();
        QVERIFY(QFile::link(target, Probe()));
        LaunchBrowser(QString::fromLatin1(kProductWebPage), m.Window());
        QCOMPARE(ReadFile(target), QByteArray("precious"));
        QVERIFY(QFileInfo(Probe()).isSymLink());
        QFile::remove(Probe());

        SetBrowserProbeFolder(programFolder.filePath("no such folder"));
        LaunchBrowser(QString::fromLatin1(kProductWebPage), m.Window());
        SetBrowserProbeFolder(programFolder.path());

        const auto browserStarts = BrowserStarts(2);
        QCOMPARE(browserStarts.size(), qsizetype(2));
        for (const testing::BrowserStart& s : browserStarts) {
            QCOMPARE(s.program, desktop.Browser());
            QCOMPARE(s.arguments, QStringList{QString::fromLatin1(kProductWebPage)});
        }
        QVERIFY(app.messages.empty());
    }

    void withNowhereToWriteTheProbeTheOpenerSaysSo() {
        // The desktop has a browser for HTML files, but the program folder
        // cannot take the file, and the temporary folder is missing or full
        // of something else.
        QTemporaryDir work;
        const QString noFolder = work.filePath("no such folder");
        const QString noTemp = work.filePath("no temporary folder");
        const QString fileAsTemp = work.filePath("a file");
        testing::WriteBytes(fileAsTemp, "x");
        const QByteArray tmp = qgetenv("TMPDIR");
        const std::pair<QString, QString> cases[] = {
            {noTemp, noFolder + ", and there is no temporary folder"},
            {fileAsTemp, noFolder + " or in " + fileAsTemp},
        };
        SetBrowserProbeFolder(noFolder);
        for (const auto& [temporary, where] : cases) {
            app.messages.clear();
            qputenv("TMPDIR", temporary.toUtf8());
            LaunchBrowser(QString::fromLatin1(kProductWebPage), m.Window());
            QVERIFY(desktop.Starts().isEmpty());
            QCOMPARE(app.messages.size(), std::size_t(1));
            QCOMPARE(app.messages[0].text,
                     "The web page was not opened: the temporary file VLxTemp.HTM could not be written in " +
                         where + ".");
            QCOMPARE(app.messages[0].title, QStringLiteral("URL Failed"));
            QCOMPARE(app.messages[0].icon, MsgIcon::Exclamation);
        }
        qputenv("TMPDIR", tmp);
        SetBrowserProbeFolder(programFolder.path());
        // No lookup, so nothing started, and nothing written.
        QCOMPARE(QDir(work.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"a file"});
        QCOMPARE(testing::FileBytes(fileAsTemp), QByteArray("x"));
    }

    void systemInformationFromTheStoredValues() {
        QTemporaryDir tools;
        const QString withTool = tools.filePath("with");
        const QString withFolder = tools.filePath("folder named as the tool");
        const QString empty = tools.filePath("empty");
        QVERIFY(QDir().mkpath(withTool) && QDir().mkpath(withFolder + "/MSINFO32.EXE") &&
                QDir().mkpath(empty));
        QFile tool(withTool + "/MSINFO32.EXE");
        QVERIFY(tool.open(QIODevice::WriteOnly));
        tool.close();
        const std::string longPath(1025, 'p');

        struct Case {
            const char* what;
            std::string path;      // "PATH" value, or none when empty and !pathPresent
            bool pathPresent;
            QString location;      // "MSINFO" folder, or none when empty
            QString started;       // what starts; empty: the message instead
        };
        const Case cases[] = {
            {"nothing stored", "", false, "", ""},
            {"a command, not checked", "/opt/no such/tool --x", true, "", "/opt/no such/tool --x"},
            {"a command with its NUL", std::string("/opt/tool\0", 10), true, "", "/opt/tool"},
            {"the command wins", "/opt/tool", true, withTool, "/opt/tool"},
            {"a folder with the tool", "", false, withTool, withTool + "/MSINFO32.EXE"},
            {"a folder without it", "", false, empty, ""},
            {"a folder named as the tool", "", false, withFolder, ""},
            {"a command too long counts as missing", longPath, true, withTool, withTool + "/MSINFO32.EXE"},
            {"a command too long, no folder", longPath, true, "", ""},
            {"an empty value is an error", "", true, withTool, ""},
        };
        for (const Case& c : cases) {
            ClearValues();
            starts.clear();
            app.messages.clear();
            if (c.pathPresent) StoreValue(kInfoKey, "PATH", c.path);
            if (!c.location.isEmpty()) StoreValue(kLocationKey, "MSINFO", ToAnsi(c.location));
            AboutForm().cmdSysInfo_Click();
            if (c.started.isEmpty()) {
                QVERIFY2(starts.empty(), c.what);
                QCOMPARE(app.messages.size(), std::size_t(1));
                QCOMPARE(app.messages[0].text,
                         QStringLiteral("System Information Is Unavailable At This Time"));
                QCOMPARE(app.messages[0].icon, MsgIcon::None);
                QCOMPARE(app.messages[0].title, QStringLiteral("Velmora"));
            } else {
                QVERIFY2(app.messages.empty(), c.what);
                QCOMPARE(starts.size(), std::size_t(1));
                QCOMPARE(starts[0].program, c.started);
                QVERIFY(starts[0].arguments.isEmpty());
            }
        }

        // A program that cannot be started, through the real start, from the box's button.
        ClearValues();
        StoreValue(kInfoKey, "PATH", ToAnsi(tools.filePath("missing-tool")));
        app.messages.clear();
        test_seam::SetProgramStarter({});
        bool ran = false;
        WhenShown(AboutForm(), [&](QWidget*) {
            ran = true;
            QTest::mouseClick(AboutForm().cmdSysInfo, Qt::LeftButton);
            QVERIFY(AboutForm().IsLoaded());
            AboutForm().cmdOK_Click();
        });
        AboutForm().ShowModal();
        RecordStarts();
        QVERIFY(ran);
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    }

    void registryValuesFollowTheBufferRules() {
        frmAbout& a = AboutForm();
        const std::string key = "SOFTWARE\\Velmora Test";
        struct Case {
            std::string stored;
            bool read;
            std::string value;
        };
        const Case cases[] = {
            {std::string("C:\\Tools\0", 9), true, "C:\\Tools"},
            {"C:\\Tools", true, "C:\\Tools"},  // no closing NUL: the last character stays
            {std::string(1024, 'x'), true, std::string(1024, 'x')},
            {std::string(1023, 'x') + '\0', true, std::string(1023, 'x')},
            {std::string(1025, 'x'), false, ""},
            {std::string("a\0b", 3), true, std::string("a\0b", 3)},
        };
        for (const Case& c : cases) {
            StoreValue(key, "Value", c.stored);
            std::string got = "before";
            QCOMPARE(a.GetKeyValue(HKEY_LOCAL_MACHINE, key, "Value", got), c.read);
            QCOMPARE(got, c.value);
        }
        std::string got = "before";
        QVERIFY(!a.GetKeyValue(HKEY_LOCAL_MACHINE, key, "Other", got));
        QCOMPARE(got, std::string());
        got = "before";
        QVERIFY(!a.GetKeyValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\Nothing", "Value", got));
        QCOMPARE(got, std::string());
        got = "before";
        QVERIFY(!a.GetKeyValue(0x12345678, key, "Value", got));
        QCOMPARE(got, std::string());
        StoreValue(key, "Value", "");
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, a.GetKeyValue(HKEY_LOCAL_MACHINE, key, "Value", got));
        SettingsStore::User().DeleteSetting("HKEY_LOCAL_MACHINE", key, "Value");
    }

    void theNoticeWindowStoresItsBox() {
        enum class Close { Esc, Ok, Enter, CloseBox };
        const std::tuple<bool, Close, const char*> cases[] = {
            {false, Close::Esc, "1"}, {true, Close::Ok, "0"}, {false, Close::Enter, "1"},
            {true, Close::CloseBox, "0"}, {false, Close::Ok, "1"}};
        frmAppInfo& f = AppInfoForm();
        for (auto [uncheck, how, stored] : cases) {
            f.Show();
            QWidget* w = f.Window();
            QCOMPARE(w->windowTitle(), QStringLiteral("  Velmora"));
            QCOMPARE(w->size(), TwipsRect(0, 0, 7185, 5505).size());
            QVERIFY(!w->parentWidget());  // a window of its own on the task bar
            QVERIFY(f.Check1->isChecked());
            QCOMPARE(f.Check1->text(), QStringLiteral("Show this in future"));
            for (Label* label : {f.Label1, f.Label2, f.Label3, f.Label4})
                QCOMPARE(label->text(), QStringLiteral("|"));
            QVERIFY(f.Label5->text().isEmpty());
            if (uncheck) QTest::mouseClick(f.Check1, Qt::LeftButton);
            switch (how) {
                case Close::Esc: QTest::keyClick(w, Qt::Key_Escape); break;
                case Close::Ok: QTest::mouseClick(f.Command1, Qt::LeftButton); break;
                case Close::Enter: QTest::keyClick(w, Qt::Key_Return); break;
                case Close::CloseBox: w->close(); break;
            }
            QVERIFY(!f.IsLoaded());
            SettingPairs pairs;
            QCOMPARE(SettingsStore::User().GetAllSettings(kAppName, "Set", pairs), SectionRead::Found);
            QCOMPARE(pairs.size(), std::size_t(1));
            QCOMPARE(pairs[0].first, std::string("ShowNotice"));
            QCOMPARE(pairs[0].second, std::string(stored));
        }
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::AboutTest)
#include "about_test.moc"
