#include <sqlite3.h>

#include <QComboBox>
#include <QLockFile>
#include <QProcess>
#include <functional>

#include "app/frm_main.h"
#include "app/frm_splash.h"
#include "app/module1.h"
#include "app/program.h"
#include "platform/desktop/instance_lock.h"
#include "platform/store/settings_store.h"
#include "tables/state.h"
#include "tests/app/app_fixture.h"
#include "tests/platform/store/store_faults.h"
#include "windows/saved_names.h"

namespace velmora {
namespace {

// Runtime folders of the lock cases. Made before the program's lock exists,
// they outlive it, so that it is always released in a folder still there.
QTemporaryDir runtimeFolders;

}  // namespace

class StartupTest : public QObject {
    Q_OBJECT

    // Writes many saved people in one transaction, as a long use of the program would leave them.
    static void StorePeople(int count) {
        SettingsStore::User().SaveSetting(kAppName, "Names", "seed", "01/01/2000       \x0C\x03Z");
        sqlite3* db = nullptr;
        QCOMPARE(sqlite3_open(SettingsStore::UserStorePath().c_str(), &db), SQLITE_OK);
        sqlite3_exec(db, "BEGIN; DELETE FROM settings;", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO settings (app, section, key, value) VALUES (CAST('Velmora' AS BLOB), CAST('Names' AS BLOB), ?1, ?2)", -1, &st, nullptr);
        for (int i = 0; i < count; ++i) {
            std::string key = "Person " + std::to_string(i);
            std::string value = "05/06/1975 9:30  \x0E\x03\x38";
            sqlite3_bind_blob(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_blob(st, 2, value.data(), int(value.size()), SQLITE_TRANSIENT);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

private slots:
    void theSwitchIsTheFirstTwoCharacters() {
        const std::pair<const char*, bool> cases[] = {
            {"/s", true},     {" /S ", true},  {"/silent", true}, {"  /SILENT", true},
            {"/Sx y", true},  {"-s", false},   {"s/", false},     {"", false},
            {"/", false},     {" / s", false}, {"\t/s", false}};
        for (auto [line, silent] : cases)
            QVERIFY2((StartSwitchOf(line) == "/s") == silent, line);
    }

    void onAWaylandDesktopTheProgramTakesXWaylandUnlessAPlatformIsChosen() {
        const struct {
            const char* desktop;
            QStringList variables;  // NAME=value
            QStringList arguments;
            bool x11;
        } cases[] = {
            {"Wayland with XWayland", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, {}, true},
            {"a Wayland session", {"XDG_SESSION_TYPE=wayland", "DISPLAY=:1"}, {"/s"}, true},
            {"X11", {"DISPLAY=:0", "XDG_SESSION_TYPE=x11"}, {}, false},
            {"Wayland without XWayland", {"WAYLAND_DISPLAY=wayland-0"}, {}, false},
            {"a platform the user set", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0", "QT_QPA_PLATFORM=wayland"}, {}, false},
            {"a platform on the command line", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, {"-platform", "wayland"}, false},
            {"the same with two dashes", {"WAYLAND_DISPLAY=wayland-0", "DISPLAY=:0"}, {"--platform", "wayland"}, false},
        };
        for (const auto& c : cases) {
            QProcessEnvironment env;
            for (const QString& v : c.variables) env.insert(v.section('=', 0, 0), v.section('=', 1));
            QVERIFY2(WantsX11Platform(env, c.arguments) == c.x11, c.desktop);
        }
    }

    void aSecondInstanceIsRefused() {
        testing::AppFixture app;
        InstanceLock first;
        QCOMPARE(first.Acquire(), InstanceLock::Result::Taken);
        QVERIFY(!Main("/s"));
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, QStringLiteral("Velmora is already running."));
        QCOMPARE(app.messages[0].title, QStringLiteral("Application instance"));
        QCOMPARE(app.messages[0].icon, MsgIcon::Exclamation);
        QVERIFY(!MainForm().IsLoaded());
        QVERIFY(!SplashForm().IsLoaded());
    }

    void onlyARunningInstanceKeepsTheProgramFromStarting() {
        // The lock of an instance that has ended, as its lock file holds it.
        auto lockOfAnEndedInstance = [](const QString& path) {
            QProcess ended;
            ended.start(QStringLiteral("sleep"), {QStringLiteral("60")});
            QVERIFY(ended.waitForStarted());
            const qint64 pid = ended.processId();
            ended.kill();
            QVERIFY(ended.waitForFinished());
            {
                QLockFile real(path);
                QVERIFY(real.tryLock(0));
                real.unlock();  // removes the file; its text is rebuilt below
            }
            QLockFile model(path + ".model");
            QVERIFY(model.tryLock(0));
            QByteArray text = testing::FileBytes(path + ".model");
            model.unlock();
            text = QByteArray::number(pid) + text.mid(text.indexOf('\n'));
            testing::WriteBytes(path, text);
        };
        struct Case {
            const char* what;
            std::function<void(const QString&)> make;
            bool told;
        };
        const Case cases[] = {
            {"a folder", [](const QString& p) { QVERIFY(QDir().mkpath(p)); }, true},
            {"a file that is no lock", [](const QString& p) { testing::WriteBytes(p, "not a lock"); }, true},
            {"an ended instance's lock", lockOfAnEndedInstance, false},
        };
        for (const Case& c : cases) {
            testing::AppFixture app;
            const QString runtime = runtimeFolders.filePath(QString::fromLatin1(c.what));
            QVERIFY(QDir().mkdir(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            qputenv("XDG_RUNTIME_DIR", runtime.toUtf8());
            const QString lock = runtime + "/velmora.lock";
            c.make(lock);
            const QByteArray before = testing::FileBytes(lock);
            QVERIFY2(Main("/s"), c.what);
            QVERIFY(MainForm().Window()->isVisible());
            if (c.told) {
                QCOMPARE(app.messages.size(), std::size_t(1));
                QCOMPARE(app.messages[0].text,
                         "The lock file " + lock + " could not be made: something that is not the "
                         "lock of a running Velmora is in its place. Velmora starts without checking "
                         "for another running copy.");
                QCOMPARE(app.messages[0].title, QStringLiteral("Application instance"));
                QCOMPARE(app.messages[0].icon, MsgIcon::Exclamation);
                // What was in the lock's place is left as it was.
                QCOMPARE(QFileInfo(lock).isDir(), QString(c.what) == "a folder");
                QCOMPARE(testing::FileBytes(lock), before);
            } else {
                QVERIFY2(app.messages.empty(), c.what);
                // Taken over: the file now names this process.
                qint64 pid = 0;
                QString host, name;
                QVERIFY(QLockFile(lock).getLockInfo(&pid, &host, &name));
                QCOMPARE(pid, QCoreApplication::applicationPid());
            }
            MainForm().Unload();
            QCoreApplication::processEvents();
        }
    }

    void aSaveCutOffOnTopOf9000PeopleIsRecoveredAtTheStart() {
        testing::AppFixture app;
        StorePeople(9000);
        QVERIFY(testing::CutOffASave(QString::fromStdString(SettingsStore::UserStorePath())));
        QVERIFY(Main("/s"));
        QCOMPARE(SavedNameCount, 9000);
        QVERIFY(!MainForm().Command7->isEnabled());
        QVERIFY(app.messages.empty());
        MainForm().Unload();
        QCoreApplication::processEvents();
    }

    void loadingSavedPeopleTakesTheFieldsByPosition() {
        testing::AppFixture app;
        SettingsStore& store = SettingsStore::User();
        auto record = [](const char* date, const char* time, int zone, int lmt, int lat) {
            std::string v = std::string(date) + " " + time + " ";
            v.push_back(char(zone));
            v.push_back(char(lmt));
            v.push_back(char(lat));
            return v;
        };
        QVERIFY(store.SaveSetting(kAppName, "Names", "Ann Lee", record("05/06/1975", "9:30 ", 0, 0, 127)));
        QVERIFY(store.SaveSetting(kAppName, "Names", "a/b\\c", record("11/11/2000", "     ", 24, 6, 128)));
        QVERIFY(store.SaveSetting(kAppName, "Names", "Jos\xE9  M\xFC", record("29/02/1900", "23:59", 12, 3, 180)));
        QVERIFY(store.SaveSetting(kAppName, "Names", "short", "01/02/2003"));
        LoadSavedNames();
        QCOMPARE(SavedNameCount, 4);
        QCOMPARE(SavedName[1][0], std::string("Ann Lee"));
        QCOMPARE(SavedName[1][1], std::string("1"));
        QCOMPARE(SavedBirthDate[1], std::string("05/06/1975"));
        QCOMPARE(SavedBirthTime[1], std::string("9:30 "));
        QCOMPARE(int(SavedZoneCode[1]), 0);
        QCOMPARE(int(SavedLmtCode[1]), 0);
        QCOMPARE(int(SavedLatitudeCode[1]), 127);
        QCOMPARE(SavedName[2][0], std::string("a/b\\c"));
        QCOMPARE(int(SavedZoneCode[2]), 24);
        QCOMPARE(int(SavedLmtCode[2]), 6);
        QCOMPARE(int(SavedLatitudeCode[2]), 128);
        QCOMPARE(SavedName[3][0], std::string("Jos\xE9  M\xFC"));
        QCOMPARE(SavedBirthTime[3], std::string("23:59"));
        QCOMPARE(int(SavedLatitudeCode[3]), 180);
        // A value this program never writes loads what it has, no further.
        QCOMPARE(SavedBirthDate[4], std::string("01/02/2003"));
        QCOMPARE(SavedBirthTime[4], std::string());
        QCOMPARE(int(SavedZoneCode[4]), 12);
        QCOMPARE(int(SavedLmtCode[4]), 3);
        QCOMPARE(int(SavedLatitudeCode[4]), 90);
    }

    void anAbsentSectionLoadsNobody() {
        testing::AppFixture app;
        SavedNameCount = 5;
        LoadSavedNames();
        QCOMPARE(SavedNameCount, 0);
        QVERIFY(SettingsStore::User().SaveSetting(kAppName, "Set", "ShowNotice", "1"));
        LoadSavedNames();
        QCOMPARE(SavedNameCount, 0);
    }

    void moreThan9000EntriesLoadTheFirst9000AndKeepTheRest() {
        testing::AppFixture app;
        StorePeople(9005);
        LoadSavedNames();
        QCOMPARE(SavedNameCount, 9000);
        QCOMPARE(SavedName[9000][0], std::string("Person 8999"));
        SettingPairs pairs;
        QCOMPARE(SettingsStore::User().GetAllSettings(kAppName, "Names", pairs), SectionRead::Found);
        QCOMPARE(pairs.size(), std::size_t(9005));
    }

    void startingShowsTheMainWindowAndItsMonthList() {
        for (int people : {8999, 9000}) {
            testing::AppFixture app;
            StorePeople(people);
            QVERIFY(Main("/s"));
            frmMain& main = MainForm();
            QVERIFY(main.IsLoaded());
            QVERIFY(main.Window()->isVisible());
            QVERIFY(!SplashForm().IsLoaded() || !SplashForm().Window()->isVisible());
            QCOMPARE(main.Window()->windowTitle(), QStringLiteral(" Velmora"));
            QCOMPARE(main.Combo1->count(), 13);
            QCOMPARE(main.Combo1->itemText(0), QString());
            QCOMPARE(main.Combo1->itemText(1), QStringLiteral("January"));
            QCOMPARE(main.Combo1->itemText(12), QStringLiteral("December"));
            QCOMPARE(main.Combo1->currentIndex(), -1);
            QCOMPARE(main.Command7->isEnabled(), people < 9000);
            QCOMPARE(CompanyName, std::string("Orvane"));
            QCOMPARE(StartSwitch, std::string("/s"));
            QVERIFY(app.messages.empty());
            main.Unload();
            QCoreApplication::processEvents();
            QVERIFY(!main.IsLoaded());
        }
    }

    void withoutTheSwitchTheSplashShowsWhileTheMainWindowLoads() {
        testing::AppFixture app;
        QVERIFY(Main(""));
        // The splash is gone by the time the main window shows.
        QVERIFY(!SplashForm().IsLoaded());
        QVERIFY(MainForm().Window()->isVisible());
        QCOMPARE(StartSwitch, std::string());
        MainForm().Unload();
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::StartupTest)
#include "startup_test.moc"
