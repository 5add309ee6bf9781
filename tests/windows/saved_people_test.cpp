// Saving people from the main window, choosing them again from the list
// window, and deleting them there; all through the real windows and store.
#include <sqlite3.h>

#include <stdio.h>

#include <QFile>
#include <QProcess>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <algorithm>

#include "app/frm_main.h"
#include "platform/store/settings_store.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/program_names.h"
#include "tables/state.h"
#include "tests/app/main_window_driver.h"
#include "tests/platform/store/store_faults.h"
#include "windows/frm_select_name.h"
#include "windows/saved_names.h"

namespace velmora {

using testing::AppFixture;
using testing::MainWindowDriver;

namespace {

// A saved-person record as the store holds it.
std::string Record(const char* date, const char* time5, int zone, int lmt, int latitude) {
    std::string v = std::string(date) + " " + time5 + " ";
    v.push_back(char(zone + 12));
    v.push_back(char(lmt + 3));
    v.push_back(char(latitude + 90));
    return v;
}

// A store of its own for each test, written and read as the program does.
class StoreFixture {
public:
    StoreFixture() { qputenv("XDG_CONFIG_HOME", dir_.path().toUtf8()); }

    void Put(const std::string& name, const std::string& record) {
        QVERIFY(SettingsStore::User().SaveSetting(kAppName, "Names", name, record));
    }
    SettingPairs Entries() {
        SettingPairs pairs;
        SettingsStore::User().GetAllSettings(kAppName, "Names", pairs);
        return pairs;
    }
    std::string Value(const std::string& name) {
        for (auto& [k, v] : Entries())
            if (k == name) return v;
        return "<none>";
    }
    // The store's file, and the folder that holds it and its journal.
    static QString Path() { return QString::fromStdString(SettingsStore::UserStorePath()); }
    static QString Folder() { return QFileInfo(Path()).absolutePath(); }
    static QString Shown() { return QDir::toNativeSeparators(Path()); }

private:
    QTemporaryDir dir_;
};

QString Q(const std::string& ansi) { return FromAnsi(ansi); }

// Runs SQL on a store with SQLite's command-line tool, as a user editing it
// by hand does, and gives what the tool printed.
QString Sqlite3(const QString& path, const QString& sql) {
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {path, sql});
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0)
        return QStringLiteral("sqlite3 failed: ") + QString::fromUtf8(tool.readAllStandardError());
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// Character by character by code; a name that begins a longer one first.
bool CodeLess(const std::string& a, const std::string& b) {
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    return a.size() < b.size();
}

// What the main window shows of a person and their reading.
struct Screen {
    QString name, day, year, time, latitude;
    int month, zoneValue, lmtValue;
    QString nameRoot, birthRoot, lifePath, sun, sunPeriod, ascendant, dayTitle, element;
    bool operator==(const Screen&) const = default;
};

// Shown by QCOMPARE when two screens differ.
char* toString(const Screen& s) {
    const QStringList parts = {s.name, s.day, QString::number(s.month), s.year, s.time, s.latitude,
                               QString::number(s.zoneValue), QString::number(s.lmtValue), s.nameRoot,
                               s.birthRoot, s.lifePath, s.sun, s.sunPeriod, s.ascendant, s.dayTitle,
                               s.element};
    return qstrdup(parts.join(QStringLiteral(" | ")).toUtf8().constData());
}

}  // namespace

class SavedPeopleTest : public QObject {
    Q_OBJECT
    AppFixture app;
    MainWindowDriver ui;
    frmMain& m = ui.m;
    std::unique_ptr<StoreFixture> store;

    Screen Shown() const {
        return {m.Text1->text(),      m.Text2->text(),         m.Text4->text(),
                m.Text12->text(),     m.Label32->Caption(),    m.Combo1->currentIndex(),
                m.VScroll2->value(),  m.VScroll1->value(),     m.Text3->text(),
                m.Text6->text(),      m.Text14->text(),        m.Label9->Caption(),
                m.Label25->Caption(), m.Label31->Caption(),    m.Label3->Caption(),
                m.Label39->Caption()};
    }

    // Types a person in and saves them.
    void Save(const QString& name, const QString& day, int month, const QString& year,
              const QString& time = QString(), int zone = 0, int lmt = 0, double latitude = 0) {
        ui.Enter(name, day, month, year, time);
        ui.SetZone(zone);
        ui.SetAdjustment(lmt);
        m.Latitude = latitude;
        QTest::mouseClick(m.Command7, Qt::LeftButton);
    }

    // Clicks Select; `inside` runs while the list is open, then closes it
    // unless it did so itself (a failed check must not leave it blocking).
    void Select(const std::function<void(frmSelectName&)>& inside) {
        bool opened = false;
        QTimer::singleShot(0, [&] {
            frmSelectName& list = SelectNameForm();
            opened = list.IsLoaded() && QApplication::activeModalWidget() == list.Window();
            inside(list);
            if (list.IsLoaded()) list.Unload();
        });
        QTest::mouseClick(m.Command6, Qt::LeftButton);
        QVERIFY(opened);
        QVERIFY(!SelectNameForm().IsLoaded());
    }

    static QStringList Listed(const frmSelectName& list) {
        QStringList names;
        for (int i = 0; i < list.List1->count(); ++i) names << list.List1->item(i)->text();
        return names;
    }

    static QPoint Centre(QListWidget* l, int position) {
        l->scrollToItem(l->item(position));
        return l->visualItemRect(l->item(position)).center();
    }

    static void ClickName(frmSelectName& list, const QString& name) {
        const auto found = list.List1->findItems(name, Qt::MatchExactly);
        QVERIFY2(found.size() == 1, qPrintable(name));
        QTest::mouseClick(list.List1->viewport(), Qt::LeftButton, {},
                          Centre(list.List1, list.List1->row(found.front())));
    }

    // The names the list window shows right after it loads.
    QStringList ListAsLoaded() {
        QStringList names;
        Select([&](frmSelectName& list) { names = Listed(list); });
        return names;
    }

private slots:
    void initTestCase() { ui.Start(app); }

    void init() {
        store = std::make_unique<StoreFixture>();
        LoadSavedNames();
        // Each test starts as a run with few people saved would.
        m.Command7->setEnabled(true);
        ui.Reset();
        CurrentName = CurrentBirthDate = CurrentBirthTime = std::string();
        CurrentTimeZone = CurrentLmtAdjust = CurrentLatitude = 0;
        app.messages.clear();
    }

    void saveWritesTheTwentyCharacterRecord() {
        struct Case {
            const char* name;
            const char* day;
            int month;
            const char* time;
            int zone, lmt;
            double latitude;
            const char* value;    // the record without its three codes
            int codes[3];
            const char* timeBox;  // the time box after Save
        };
        const Case cases[] = {
            {"Ann Lee", "5", 6, "9:30", 2, 0, -33.7, "05/06/1975 9:30  ", {14, 3, 56}, "9:30 "},
            {"Zone low", "12", 11, "", -12, -3, 4.5, "12/11/1975       ", {0, 0, 94}, "     "},
            {"Zone high", "31", 12, "23:59", 12, 3, 13.5, "31/12/1975 23:59 ", {24, 6, 104}, "23:59"},
            {"South half", "1", 1, "0:05", 0, 0, -0.5, "01/01/1975 0:05  ", {12, 3, 90}, "0:05 "},
            {"North half", "1", 1, "0:05", 0, 0, 0.5, "01/01/1975 0:05  ", {12, 3, 90}, "0:05 "},
            {"Far south", "1", 1, "7", 0, 0, -90, "01/01/1975 7     ", {12, 3, 0}, "7    "},
            {"Inner blank", "9", 9, "9 30", 0, 0, 0, "09/09/1975 9 30  ", {12, 3, 90}, "9 30 "},
            // Blanks around a time that fits are dropped rather than the time.
            {"Trailing blank", "9", 9, "13:15 ", 0, 0, 0, "09/09/1975 13:15 ", {12, 3, 90}, "13:15"},
            {"Six letters", "9", 9, "13:15h", 0, 0, 0, "09/09/1975       ", {12, 3, 90}, "13:15h"},
            {"   ", "9", 9, "", 0, 0, 0, "09/09/1975       ", {12, 3, 90}, "     "},
        };
        int saved = 0;
        for (const Case& c : cases) {
            Save(QString::fromLatin1(c.name), QString::fromLatin1(c.day), c.month,
                 QStringLiteral("1975"), QString::fromLatin1(c.time), c.zone, c.lmt, c.latitude);
            std::string expected = c.value;
            for (int code : c.codes) expected.push_back(char(code));
            QCOMPARE(expected.size(), std::size_t(20));
            QCOMPARE(store->Value(c.name), expected);
            QCOMPARE(SavedNameCount, ++saved);
            QCOMPARE(m.Text12->text(), QString::fromLatin1(c.timeBox));
            QCOMPARE(m.Window()->focusWidget(), m.Text1);
        }
        QCOMPARE(store->Entries().size(), std::size(cases));
        QVERIFY(app.messages.empty());
        // The record in hand is the last person saved.
        QCOMPARE(CurrentName, std::string("   "));
    }

    void saveWritesNothingWithoutANameOrAnAcceptedDate() {
        Save(QStringLiteral("Kept"), QStringLiteral("2"), 3, QStringLiteral("1980"), QStringLiteral("8:00"));
        const SettingPairs before = store->Entries();
        const std::string record = CurrentBirthDate + CurrentBirthTime;
        struct Case {
            const char* name;
            const char* day;
            int month;
            const char* year;
            const char* message;
        };
        const Case cases[] = {
            {"", "2", 3, "1990", nullptr},
            {"Bad day", "31", 4, "1990", "Please enter a valid day"},
            {"Bad year", "2", 3, "1850", "Only dates from 1900-2099 are accepted"},
            {"Not leap", "29", 2, "1991", "Please enter a valid date"},
            {"No month", "2", -1, "1990", nullptr},
            {"No day", "", 3, "1990", nullptr},
        };
        for (const Case& c : cases) {
            app.messages.clear();
            Save(QString::fromLatin1(c.name), QString::fromLatin1(c.day), c.month, QString::fromLatin1(c.year));
            QVERIFY2(store->Entries() == before, c.name);
            QCOMPARE(SavedNameCount, 1);
            QCOMPARE(CurrentName, std::string("Kept"));
            QCOMPARE(CurrentBirthDate + CurrentBirthTime, record);
            QCOMPARE(app.messages.size(), std::size_t(c.message ? 1 : 0));
            if (c.message) QCOMPARE(app.messages[0].text, QString::fromLatin1(c.message));
        }
        // A rejected time still saves: the date was accepted.
        app.messages.clear();
        Save(QStringLiteral("Late"), QStringLiteral("2"), 3, QStringLiteral("1990"), QStringLiteral("25:00"));
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(store->Value("Late").substr(0, 17), std::string("02/03/1990 25:00 "));
    }

    void savingANameAgainReplacesItsEntryAndCountsTwice() {
        Save(QStringLiteral("Ann"), QStringLiteral("1"), 1, QStringLiteral("1970"));
        Save(QStringLiteral("Bob"), QStringLiteral("2"), 2, QStringLiteral("1971"));
        Save(QStringLiteral("Ann"), QStringLiteral("3"), 3, QStringLiteral("1972"), QStringLiteral("4:00"), 5);
        const SettingPairs entries = store->Entries();
        QCOMPARE(entries.size(), std::size_t(2));
        // The replaced entry keeps its place in the store order.
        QCOMPARE(entries[0].first, std::string("Ann"));
        QCOMPARE(entries[0].second, Record("03/03/1972", "4:00 ", 5, 0, 0));
        QCOMPARE(SavedNameCount, 3);
        // The store tells names apart by case.
        Save(QStringLiteral("ann"), QStringLiteral("3"), 3, QStringLiteral("1972"));
        QCOMPARE(store->Entries().size(), std::size_t(3));
    }

    void theNineThousandthSaveDisablesSaveForTheRun() {
        SavedNameCount = 8998;
        Save(QStringLiteral("Ann"), QStringLiteral("1"), 1, QStringLiteral("1970"));
        QVERIFY(m.Command7->isEnabled());
        // A replacement counts as a save.
        Save(QStringLiteral("Ann"), QStringLiteral("2"), 1, QStringLiteral("1970"));
        QCOMPARE(SavedNameCount, 9000);
        QVERIFY(!m.Command7->isEnabled());
        Save(QStringLiteral("Bob"), QStringLiteral("2"), 1, QStringLiteral("1970"));
        QCOMPARE(store->Entries().size(), std::size_t(1));
        // Listing the store sets the count right again but enables nothing.
        ListAsLoaded();
        QCOMPARE(SavedNameCount, 1);
        QVERIFY(!m.Command7->isEnabled());
    }

    void aStoreThatCannotBeWrittenIsReportedAndLeftAlone() {
        const QString path = QString::fromStdString(SettingsStore::UserStorePath());
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray foreign(4096, 'x');
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(foreign);
        }
        Save(QStringLiteral("Ann"), QStringLiteral("1"), 1, QStringLiteral("1970"));
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, "The person was not saved: " + StoreFixture::Shown() +
                                           " is damaged or is not a Velmora store.");
        QCOMPARE(app.messages[0].icon, MsgIcon::Critical);
        QCOMPARE(SavedNameCount, 0);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), foreign);
    }

    void aSaveCutOffIsRecoveredWhenThePeopleAreRead() {
        store->Put("Ann", Record("05/06/1975", "9:30 ", 2, 0, -34));
        store->Put("Bob", Record("07/08/1977", "7:00 ", -4, -1, 20));
        store->Put("carl", Record("09/10/1979", "     ", 1, 2, 51));
        QVERIFY(testing::CutOffASave(StoreFixture::Path()));
        // As at the next start: the loader, then the list.
        LoadSavedNames();
        QCOMPARE(SavedNameCount, 3);
        QCOMPARE(ListAsLoaded(), QStringList({"Ann", "Bob", "carl"}));
        QVERIFY(app.messages.empty());
        QCOMPARE(store->Value("Bob"), Record("07/08/1977", "7:00 ", -4, -1, 20));
        QVERIFY(!QFile::exists(testing::JournalOf(StoreFixture::Path())));
        QCOMPARE(testing::IntegrityOf(StoreFixture::Path()), QStringLiteral("ok"));
    }

    void anUnreadableStoreIsToldOnceAndNeverWritten() {
        struct Case {
            const char* what;
            std::function<void(StoreFixture&)> make;
            const char* problem;
            bool writeProtected;
        };
        const Case cases[] = {
            {"random bytes",
             [](StoreFixture&) { testing::WriteBytes(StoreFixture::Path(), QByteArray(4096, 'x')); },
             "is damaged or is not a Velmora store", false},
            {"another program's tables",
             [](StoreFixture&) {
                 QDir().mkpath(StoreFixture::Folder());
                 QVERIFY(testing::RunSql(StoreFixture::Path(), "CREATE TABLE t (x); INSERT INTO t VALUES (1);"));
             },
             "is damaged or is not a Velmora store", false},
            {"a save cut off in a read-only store",
             [](StoreFixture&) {
                 // Written by an earlier run: this run opens the file afresh.
                 SettingsStore earlier(SettingsStore::UserStorePath());
                 QVERIFY(earlier.SaveSetting(kAppName, "Names", "Ann", Record("05/06/1975", "9:30 ", 2, 0, -34)));
                 QVERIFY(testing::CutOffASave(StoreFixture::Path()));
             },
             "holds a save that was cut off, and cannot be repaired while it is read-only", true},
        };
        for (const Case& c : cases) {
            store = std::make_unique<StoreFixture>();
            c.make(*store);
            const QString path = StoreFixture::Path();
            const QByteArray bytes = testing::FileBytes(path);
            const QByteArray journal = testing::FileBytes(testing::JournalOf(path));
            std::optional<testing::WriteProtected> guard;
            if (c.writeProtected) {
                guard.emplace(QStringList{path, testing::JournalOf(path), StoreFixture::Folder()});
                QVERIFY(guard->Holds());
            }
            app.messages.clear();
            LoadSavedNames();
            QCOMPARE(SavedNameCount, 0);
            QCOMPARE(app.messages.size(), std::size_t(1));
            QCOMPARE(app.messages[0].text,
                     "The saved people could not be read: " + StoreFixture::Shown() + " " + c.problem +
                         ". It is left as it is, and nobody can be saved or deleted until it can be read.");
            QCOMPARE(app.messages[0].icon, MsgIcon::Critical);
            // Told once: the list reads it again without a second message.
            QCOMPARE(ListAsLoaded(), QStringList());
            QCOMPARE(app.messages.size(), std::size_t(1));
            Save(QStringLiteral("Dora"), QStringLiteral("1"), 1, QStringLiteral("1970"));
            QCOMPARE(app.messages.size(), std::size_t(2));
            QCOMPARE(app.messages[1].text, "The person was not saved: " + StoreFixture::Shown() +
                                               " could not be read, so it is left as it is.");
            QCOMPARE(SavedNameCount, 0);
            guard.reset();
            QVERIFY2(testing::FileBytes(path) == bytes, c.what);
            QVERIFY2(testing::FileBytes(testing::JournalOf(path)) == journal, c.what);
        }
    }

    void aLockedStoreIsToldAndReadAgainOnceFree() {
        store->Put("Ann", Record("05/06/1975", "9:30 ", 2, 0, -34));
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(StoreFixture::Path().toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        LoadSavedNames();
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text, "The saved people could not be read: " + StoreFixture::Shown() +
                                           " is in use by another program. It is left as it is, and "
                                           "nobody can be saved or deleted until it can be read.");
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Free again, but unread: a save could replace a person not seen.
        Save(QStringLiteral("Ann"), QStringLiteral("1"), 1, QStringLiteral("1970"));
        QCOMPARE(app.messages.size(), std::size_t(2));
        QCOMPARE(store->Value("Ann"), Record("05/06/1975", "9:30 ", 2, 0, -34));
        // The list reads it, and from then on saving works.
        QCOMPARE(ListAsLoaded(), QStringList({"Ann"}));
        Save(QStringLiteral("Bob"), QStringLiteral("1"), 1, QStringLiteral("1970"));
        QCOMPARE(app.messages.size(), std::size_t(2));
        QCOMPARE(store->Entries().size(), std::size_t(2));
    }

    void deletingFromAStoreThatCannotBeWrittenSaysSo() {
        store->Put("Ann", Record("05/06/1975", "9:30 ", 2, 0, -34));
        store->Put("bob", Record("07/08/1977", "7:00 ", -4, -1, 20));
        const QByteArray bytes = testing::FileBytes(StoreFixture::Path());
        Select([&](frmSelectName& list) {
            // The folder too: the journal that a deletion writes goes there.
            testing::WriteProtected guard({StoreFixture::Path(), StoreFixture::Folder()});
            QVERIFY(guard.Holds());
            ClickName(list, QStringLiteral("bob"));
            QTest::mouseClick(list.Command1, Qt::LeftButton);
            QCOMPARE(app.messages.size(), std::size_t(1));
            QCOMPARE(app.messages[0].text,
                     "\"bob\" could not be deleted: " + StoreFixture::Shown() + " cannot be written.");
            QCOMPARE(app.messages[0].icon, MsgIcon::Critical);
            QCOMPARE(Listed(list), QStringList({"Ann", "bob"}));
            QCOMPARE(list.List1->currentItem()->text(), QStringLiteral("bob"));
            QVERIFY(list.Command1->isEnabled());
        });
        QCOMPARE(testing::FileBytes(StoreFixture::Path()), bytes);
        QCOMPARE(store->Entries().size(), std::size_t(2));
    }

    void rowsTypedInWithTheCommandLineToolAreListedDeletedAndReplaced() {
        store->Put("Bob", Record("07/08/1977", "7:00 ", -4, -1, 20));
        // Typed in, the columns are TEXT, and 4711 is an INTEGER.
        const QString path = StoreFixture::Path();
        QCOMPARE(Sqlite3(path, "INSERT INTO settings (app, section, key, value) VALUES"
                               " ('Velmora', 'Names', 'Ann', '05/06/1975 9:30  ' || char(14, 3, 56)),"
                               " ('Velmora', 'Names', 4711, '09/10/1979       ' || char(13, 5, 110));"),
                 QString());
        QCOMPARE(Sqlite3(path, "SELECT typeof(key) FROM settings ORDER BY id"), QStringLiteral("blob\ntext\ninteger"));
        LoadSavedNames();
        QCOMPARE(SavedNameCount, 3);
        Select([&](frmSelectName& list) {
            QCOMPARE(Listed(list), QStringList({"4711", "Ann", "Bob"}));
            ClickName(list, QStringLiteral("4711"));
            QCOMPARE(CurrentBirthDate, std::string("09/10/1979"));
            QCOMPARE(CurrentLatitude, std::int16_t(20));
            QTest::mouseClick(list.Command1, Qt::LeftButton);
            QCOMPARE(Listed(list), QStringList({"Ann", "Bob"}));
        });
        QVERIFY(app.messages.empty());
        QCOMPARE(Sqlite3(path, "SELECT count(*) FROM settings WHERE key = 4711"), QStringLiteral("0"));
        // Saved again, Ann's row is replaced, not joined by a second one.
        Save(QStringLiteral("Ann"), QStringLiteral("1"), 2, QStringLiteral("1980"));
        QCOMPARE(Sqlite3(path, "SELECT count(*) FROM settings WHERE CAST(key AS BLOB) = CAST('Ann' AS BLOB)"),
                 QStringLiteral("1"));
        QCOMPARE(store->Value("Ann"), Record("01/02/1980", "     ", 0, 0, 0));
        QCOMPARE(ListAsLoaded(), QStringList({"Ann", "Bob"}));
    }

    void aStoreRenamedOverWhileTheProgramRunsIsTheStoreFromThenOn() {
        // As a sync tool or a restored backup leaves it: a new file put in
        // the store's place while the program has the old one open.
        store->Put("Ann", Record("05/06/1975", "9:30 ", 2, 0, -34));
        QCOMPARE(ListAsLoaded(), QStringList({"Ann"}));
        const QString replacement = StoreFixture::Folder() + "/restored.sqlite";
        {
            SettingsStore backup(replacement.toStdString());
            QVERIFY(backup.SaveSetting(kAppName, "Names", "Zoe", Record("01/01/1990", "     ", 1, 0, 10)));
        }
        QCOMPARE(::rename(QFile::encodeName(replacement).constData(),
                          QFile::encodeName(StoreFixture::Path()).constData()), 0);
        QCOMPARE(ListAsLoaded(), QStringList({"Zoe"}));
        Save(QStringLiteral("Max"), QStringLiteral("3"), 4, QStringLiteral("1985"));
        QVERIFY2(app.messages.empty(), app.messages.empty() ? "" : qPrintable(app.messages[0].text));
        QCOMPARE(Sqlite3(StoreFixture::Path(), "SELECT CAST(key AS TEXT) FROM settings ORDER BY id"),
                 QStringLiteral("Zoe\nMax"));
    }

    void aStoreNameLinkedToADeviceIsRefusedAndNothingIsMadeBesideIt() {
        for (const QString& device : {QStringLiteral("/dev/full"), QStringLiteral("/dev/zero")}) {
            store = std::make_unique<StoreFixture>();
            QDir().mkpath(StoreFixture::Folder());
            QVERIFY(QFile::link(device, StoreFixture::Path()));
            app.messages.clear();
            // As at the start.
            LoadSavedNames();
            QCOMPARE(app.messages.size(), std::size_t(1));
            QCOMPARE(app.messages[0].text, "The saved people could not be read: " + StoreFixture::Shown() +
                                               " is not an ordinary file. It is left as it is, and nobody "
                                               "can be saved or deleted until it can be read.");
            Save(QStringLiteral("Dora"), QStringLiteral("1"), 1, QStringLiteral("1970"));
            QCOMPARE(app.messages.size(), std::size_t(2));
            QCOMPARE(app.messages[1].text, "The person was not saved: " + StoreFixture::Shown() +
                                               " could not be read, so it is left as it is.");
            QCOMPARE(ListAsLoaded(), QStringList());
            const QString journal = testing::JournalOf(device);
            const bool left = QFileInfo::exists(journal);
            if (left) QFile::remove(journal);
            QVERIFY2(!left, qPrintable(journal));
            QVERIFY(QFileInfo(StoreFixture::Path()).isSymLink());
        }
    }

    void namesInAnyScriptComeBackAsTypedAndApart() {
        struct Case {
            const char* name;  // UTF-8
            const char* day;
            const char* stored;  // the key's bytes, when they are Windows-1252
        };
        const Case cases[] = {
            {"\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2", "1", nullptr},  // Ivanov
            {"\xD0\x9F\xD0\xB5\xD1\x82\xD1\x80\xD0\xBE\xD0\xB2", "2", nullptr},  // Petrov, as long
            {"\xD0\xB8\xD0\xB2\xD0\xB0\xD0\xBD\xD0\xBE\xD0\xB2\xD0\xB0", "3", nullptr},
            {"\xCE\xA0\xCE\xB1\xCF\x80\xCE\xAC\xCF\x82", "4", nullptr},  // Greek
            {"\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E", "5", nullptr},      // CJK
            {"\xD9\x85\xD8\xAD\xD9\x85\xD8\xAF", "6", nullptr},          // Arabic
            {"Zo\xC3\xAB \xF0\x9F\x98\x80", "7", nullptr},               // an emoji beyond 16 bits
            {"\xC3\x89mile \xE2\x82\xAC", "8", "\xC9mile \x80"},         // Windows-1252 as ever
            {"Ann", "9", "Ann"},
        };
        for (const Case& c : cases)
            Save(QString::fromUtf8(c.name), QString::fromLatin1(c.day), 3, QStringLiteral("1980"));
        QVERIFY(app.messages.empty());
        const SettingPairs entries = store->Entries();
        QCOMPARE(entries.size(), std::size(cases));
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Case& c = cases[i];
            QCOMPARE(entries[i].first, c.stored ? std::string(c.stored) : '\0' + std::string(c.name));
            QCOMPARE(entries[i].second.substr(0, 10), "0" + std::string(c.day) + "/03/1980");
        }
        // Capitals by code: the Windows-1252 letters, then the rest by Unicode.
        const QStringList order = {cases[8].name, cases[6].name, cases[7].name, cases[3].name,
                                   cases[0].name, cases[2].name, cases[1].name, cases[5].name,
                                   cases[4].name};
        QStringList expected;
        for (const QString& n : order) expected << n;
        QCOMPARE(ListAsLoaded(), expected);
        for (const Case& c : cases) {
            ui.Reset();
            Select([&](frmSelectName& list) {
                ClickName(list, QString::fromUtf8(c.name));
                QTest::mouseClick(list.Command2, Qt::LeftButton);
            });
            QCOMPARE(m.Text1->text(), QString::fromUtf8(c.name));
            QCOMPARE(m.Text2->text(), "0" + QString::fromLatin1(c.day));
            // Saved again as chosen, the person replaces their own entry.
            QTest::mouseClick(m.Command7, Qt::LeftButton);
            QCOMPARE(store->Entries().size(), std::size(cases));
        }
        QVERIFY(app.messages.empty());

        // A name that cannot be kept exactly is refused before anything is written.
        const QString broken = QStringLiteral("Ann ") + QChar(0xD800);
        ui.Enter(QString(), QStringLiteral("1"), 1, QStringLiteral("1970"));
        m.Text1->setText(broken);
        QTest::mouseClick(m.Command7, Qt::LeftButton);
        QCOMPARE(app.messages.size(), std::size_t(1));
        QCOMPARE(app.messages[0].text,
                 QStringLiteral("This name cannot be saved: it holds a character that cannot be stored."));
        QCOMPARE(store->Entries().size(), std::size(cases));
    }

    void selectBringsTheSavedPersonBack() {
        struct Case {
            const char* name;
            const char* time;
            int zone, lmt;
            double latitude;
            const char* day;       // the day box after Select
            const char* timeBox;   // the time box after Select
            const char* label;     // the latitude label after Select
            int wholeLatitude;
        };
        const Case cases[] = {
            {"Ann Lee", "9:30", 2, 0, -33.7, "05", "9:30", "34\u00B0S", -34},
            {"North", "6:00", -12, -3, 4.5, "05", "6:00", "4\u00B0N", 4},
            {"Further", "23:59", 12, 3, 13.5, "05", "23:59", "14\u00B0N", 14},
            {"Equator", "", 0, 0, -0.5, "05", "", "0", 0},
            {"Inner blank", "9 30", -5, 1, 51.2, "05", "9 30", "51\u00B0N", 51},
            {"Six letters", "13:15h", 3, 0, 60, "05", "", "60\u00B0N", 60},
        };
        for (const Case& c : cases) {
            Save(QString::fromLatin1(c.name), QStringLiteral("5"), 6, QStringLiteral("1975"),
                 QString::fromUtf8(c.time), c.zone, c.lmt, c.latitude);
            // The reading that typing the person in with the kept values gives.
            ui.Reset();
            ui.Enter(QString::fromLatin1(c.name), QString::fromLatin1(c.day), 6,
                     QStringLiteral("1975"), QString::fromLatin1(c.timeBox));
            ui.SetZone(c.zone);
            ui.SetAdjustment(c.lmt);
            m.Latitude = c.wholeLatitude;
            ui.Calculate();
            Screen expected = Shown();
            expected.latitude = QString::fromUtf8(c.label);

            ui.Reset();
            ui.SetZone(7);
            ui.SetAdjustment(-2);
            app.messages.clear();
            Select([&](frmSelectName& list) {
                ClickName(list, QString::fromLatin1(c.name));
                QTest::mouseClick(list.Command2, Qt::LeftButton);
            });
            QVERIFY(SelectNameForm().OK);
            QCOMPARE(Shown(), expected);
            QCOMPARE(m.Latitude, double(c.wholeLatitude));
            QCOMPARE(m.TimeZone, std::int16_t(c.zone));
            QCOMPARE(m.LmtAdjust, std::int16_t(c.lmt));
            QVERIFY(m.InputValid);
            QVERIFY(app.messages.empty());
            QCOMPARE(m.Window()->focusWidget(), m.Text1);
        }
        // The six-letter time came back as none: no Ascendant.
        QCOMPARE(m.Label31->Caption(), QString());
    }

    void closingTheListWithoutConfirmingChangesNothing() {
        Save(QStringLiteral("Ann"), QStringLiteral("5"), 6, QStringLiteral("1975"), QStringLiteral("9:30"), 2, 1, 40);
        Save(QStringLiteral("Bob"), QStringLiteral("7"), 8, QStringLiteral("1977"), QStringLiteral("7:00"), -4, -1, -20);
        const std::function<void(frmSelectName&)> closers[] = {
            [](frmSelectName& l) { QTest::mouseClick(l.Command3, Qt::LeftButton); },
            [](frmSelectName& l) { QTest::keyClick(l.List1, Qt::Key_Escape); },
            [](frmSelectName& l) { QTest::keyClick(l.Command2, Qt::Key_Escape); },
            [](frmSelectName& l) { l.Window()->close(); },  // the close box
        };
        for (const auto& close : closers) {
            const Screen before = Shown();
            app.messages.clear();
            m.Text4->setFocus();
            Select([&](frmSelectName& list) {
                ClickName(list, QStringLiteral("Ann"));
                close(list);
            });
            QVERIFY(!SelectNameForm().OK);
            QCOMPARE(Shown(), before);
            QVERIFY(app.messages.empty());
            QCOMPARE(m.Window()->focusWidget(), m.Text1);
            // The click still took the person into the record in hand.
            QCOMPARE(CurrentName, std::string("Ann"));
            QCOMPARE(CurrentTimeZone, std::int16_t(2));
            CurrentName = "Bob";
        }
    }

    void aChoiceRunsOneCalculationPerChangedSpinnerAndOneMore() {
        // A time that the calculation rejects shows one message per calculation.
        store->Put("Same", Record("01/01/1990", "25:00", 0, 0, 0));
        store->Put("Zone", Record("01/01/1990", "25:00", 3, 0, 0));
        store->Put("Both", Record("01/01/1990", "25:00", -3, 2, 0));
        const std::pair<const char*, std::size_t> cases[] = {{"Same", 1}, {"Zone", 2}, {"Both", 3}};
        for (auto [name, calculations] : cases) {
            ui.Reset();
            app.messages.clear();
            Select([&](frmSelectName& list) {
                ClickName(list, QString::fromLatin1(name));
                QTest::mouseClick(list.Command2, Qt::LeftButton);
            });
            QCOMPARE(app.messages.size(), calculations);
            for (const MsgBoxCall& call : app.messages)
                QCOMPARE(call.text, QStringLiteral("Please enter a valid time"));
        }
    }

    void theListIsInCapitalisedOrderWithTiesInLoadOrder() {
        const char* names[] = {"bob", "Alice", "carl", "Anna", "Ann", "\xC9mile", "zed", "_under",
                               "9 lives", " blank", "~tilde", "ann", "ANN", "\xE9mile", "Zed"};
        for (const char* n : names) store->Put(n, Record("01/01/1990", "     ", 0, 0, 0));
        const QStringList expected = {Q(" blank"), Q("9 lives"), Q("Alice"),    Q("Ann"),
                                      Q("ann"),    Q("ANN"),     Q("Anna"),     Q("bob"),
                                      Q("carl"),   Q("zed"),     Q("Zed"),      Q("_under"),
                                      Q("~tilde"), Q("\xC9mile"), Q("\xE9mile")};
        QCOMPARE(ListAsLoaded(), expected);
    }

    void theSortMatchesPickingTheSmallestNameEachTime() {
        // Many ties and prefixes: a few letters in both cases, accented ones too.
        const std::string alphabet = std::string("aAbB \xE9\xC9_z", 9);
        std::mt19937 random(7);
        std::vector<std::string> keys;
        std::set<std::string> seen;
        while (keys.size() < 400) {
            std::string k;
            const int length = 1 + int(random() % 4);
            for (int i = 0; i < length; ++i) k.push_back(alphabet[random() % alphabet.size()]);
            if (seen.insert(k).second) keys.push_back(k);
        }
        for (std::size_t i = 0; i < keys.size(); ++i)
            store->Put(keys[i], Record(("01/01/" + std::to_string(1900 + i)).c_str(), "     ", 0, 0, 0));

        // The selection of the smallest remaining capitalised name, lowest row on a tie.
        std::vector<std::string> picked;
        std::vector<bool> taken(keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::size_t best = keys.size();
            for (std::size_t r = 0; r < keys.size(); ++r) {
                if (taken[r]) continue;
                if (best == keys.size() || CodeLess(UpperAnsi(keys[r]), UpperAnsi(keys[best]))) best = r;
            }
            taken[best] = true;
            picked.push_back(keys[best]);
        }
        Select([&](frmSelectName& list) {
            QCOMPARE(list.List1->count(), int(keys.size()));
            for (std::size_t p = 0; p < picked.size(); ++p) {
                QCOMPARE(list.List1->item(int(p))->text(), Q(picked[p]));
                // Position p shows row p + 1, and its column 1 leads to the person.
                QCOMPARE(SavedName[p + 1][0], picked[p]);
                const int k = std::stoi(SavedName[p + 1][1]);
                QCOMPARE(k - 1, int(std::find(keys.begin(), keys.end(), picked[p]) - keys.begin()));
                QCOMPARE(SavedBirthDate[k], "01/01/" + std::to_string(1900 + k - 1));
            }
        });
    }

    void clickingDeletingAndConfirming() {
        store->Put("Ann", Record("05/06/1975", "9:30 ", 2, 0, -34));
        store->Put("bob", Record("07/08/1977", "7:00 ", -4, -1, 20));
        store->Put("carl", Record("09/10/1979", "     ", 1, 2, 51));
        Select([&](frmSelectName& list) {
            QVERIFY(!list.Command1->isEnabled());
            QVERIFY(!list.OK);
            QVERIFY(list.List1->selectedItems().isEmpty());
            ClickName(list, QStringLiteral("bob"));
            QVERIFY(list.Command1->isEnabled());
            QCOMPARE(CurrentName, std::string("bob"));
            QCOMPARE(CurrentBirthDate, std::string("07/08/1977"));
            QCOMPARE(CurrentBirthTime, std::string("7:00 "));
            QCOMPARE(CurrentTimeZone, std::int16_t(-4));
            QCOMPARE(CurrentLmtAdjust, std::int16_t(-1));
            QCOMPARE(CurrentLatitude, std::int16_t(20));
            // The blank space below the names keeps the choice.
            QTest::mouseClick(list.List1->viewport(), Qt::LeftButton, {},
                              QPoint(10, list.List1->viewport()->height() - 5));
            QCOMPARE(list.List1->selectedItems().size(), qsizetype(1));

            QTest::mouseClick(list.Command1, Qt::LeftButton);
            QCOMPARE(Listed(list), QStringList({"Ann", "carl"}));
            QVERIFY(!list.Command1->isEnabled());
            QCOMPARE(list.List1->selectedItems().size(), qsizetype(0));
            QCOMPARE(store->Entries().size(), std::size_t(2));
            QCOMPARE(store->Value("bob"), std::string("<none>"));
            // The record in hand still holds the person deleted.
            QCOMPARE(CurrentName, std::string("bob"));
            // After the deletion the rows still lead to the right people.
            ClickName(list, QStringLiteral("carl"));
            QCOMPARE(CurrentBirthDate, std::string("09/10/1979"));
            QCOMPARE(CurrentLatitude, std::int16_t(51));
            QVERIFY(list.Command1->isEnabled());
            QTest::mouseClick(list.Command1, Qt::LeftButton);
            QCOMPARE(Listed(list), QStringList({"Ann"}));
            // Enter confirms what the record holds: carl, deleted a moment ago.
            QTest::keyClick(list.List1, Qt::Key_Return);
        });
        QVERIFY(SelectNameForm().OK);
        QCOMPARE(m.Text1->text(), QStringLiteral("carl"));
        QCOMPARE(m.Text2->text(), QStringLiteral("09"));
        QCOMPARE(m.Combo1->currentIndex(), 10);
        QCOMPARE(m.Label32->Caption(), QStringLiteral("51\u00B0N"));
        QCOMPARE(m.TimeZone, std::int16_t(1));
        QCOMPARE(m.LmtAdjust, std::int16_t(2));
        QCOMPARE(SavedNameCount, 1);
    }

    void aDoubleClickConfirmsTheEntryClicked() {
        store->Put("Ann", Record("05/06/1975", "9:30 ", 2, 0, -34));
        store->Put("Bob", Record("07/08/1977", "7:00 ", -4, -1, 20));
        Select([&](frmSelectName& list) {
            const QPoint at = Centre(list.List1, 1);
            // A double click reaches the list as a click followed by a double click.
            QTest::mouseClick(list.List1->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list.List1->viewport(), Qt::LeftButton, {}, at);
        });
        QVERIFY(SelectNameForm().OK);
        QCOMPARE(m.Text1->text(), QStringLiteral("Bob"));
        QCOMPARE(m.Text4->text(), QStringLiteral("1977"));
        QCOMPARE(m.Text12->text(), QStringLiteral("7:00"));
        QCOMPARE(m.Label32->Caption(), QStringLiteral("20\u00B0N"));
    }

    void okWithoutAClickTakesTheRecordInHand() {
        Save(QStringLiteral("Ann"), QStringLiteral("5"), 6, QStringLiteral("1975"), QStringLiteral("9:30"), 2, 0, 12);
        ui.Reset();
        Select([&](frmSelectName& list) { QTest::mouseClick(list.Command2, Qt::LeftButton); });
        QCOMPARE(m.Text1->text(), QStringLiteral("Ann"));
        QCOMPARE(m.Label32->Caption(), QStringLiteral("12\u00B0N"));
        QVERIFY(m.InputValid);
        // An empty record, as at first use, gives an empty window and no message.
        CurrentName = CurrentBirthDate = CurrentBirthTime = std::string();
        CurrentTimeZone = CurrentLmtAdjust = CurrentLatitude = 0;
        app.messages.clear();
        Select([&](frmSelectName& list) { QTest::keyClick(list.List1, Qt::Key_Enter); });
        QVERIFY(SelectNameForm().OK);
        QCOMPARE(m.Text1->text(), QString());
        QCOMPARE(m.Text2->text(), QString());
        QCOMPARE(m.Combo1->currentIndex(), 0);
        QCOMPARE(m.Label32->Caption(), QStringLiteral("0"));
        QCOMPARE(m.TimeZone, std::int16_t(0));
        QVERIFY(!m.InputValid);
        QVERIFY(app.messages.empty());
    }

    void anEmptyStoreListsNobody() {
        Select([&](frmSelectName& list) {
            QCOMPARE(list.List1->count(), 0);
            QVERIFY(!list.Command1->isEnabled());
            QTest::mouseClick(list.List1->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
            QVERIFY(!list.Command1->isEnabled());
            QTest::mouseClick(list.Command3, Qt::LeftButton);
        });
        QVERIFY(!SelectNameForm().OK);
        QVERIFY(m.Command7->isEnabled());
    }

    void theListWindowAsDesigned() {
        store->Put("Ann", Record("05/06/1975", "9:30 ", 2, 0, -34));
        Select([&](frmSelectName& list) {
            QWidget* w = list.Window();
            QCOMPARE(w->size(), QSize(Twips(3765), Twips(4590)));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QCOMPARE(w->windowTitle(), QString());
            QVERIFY(w->windowFlags() & Qt::Tool);
            QVERIFY(!(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
            QCOMPARE(w->palette().color(QPalette::Window), BgrColor(0xFF00FF));
            QCOMPARE(list.List1->geometry(), TwipsRect(120, 120, 2415, 4260));
            QCOMPARE(list.List1->palette().color(QPalette::Base), BgrColor(0xC0FFFF));
            QCOMPARE(list.List1->palette().color(QPalette::Text), BgrColor(0xC00000));
            QVERIFY(list.List1->font().bold());
            QCOMPARE(list.Command1->text(), QStringLiteral("&Delete"));
            QCOMPARE(list.Command1->geometry(), TwipsRect(2760, 3120, 855, 255));
            QCOMPARE(list.Command2->text(), QStringLiteral("&Ok"));
            QCOMPARE(list.Command2->geometry(), TwipsRect(2760, 4080, 855, 375));
            QVERIFY(list.Command2->isDefault());
            QCOMPARE(list.Command3->text(), QStringLiteral("&Cancel"));
            QCOMPARE(list.Command3->geometry(), TwipsRect(2760, 3600, 855, 375));
            // Tab order: the list, then the three buttons.
            const QList<QWidget*> controls = {list.List1, list.Command1, list.Command2, list.Command3};
            QList<QWidget*> chain;
            for (QWidget* c = list.List1; chain.size() < controls.size(); c = c->nextInFocusChain())
                if (controls.contains(c)) chain << c;
            QCOMPARE(chain, controls);
            // Centred on the main window.
            const QPoint offset = w->frameGeometry().center() - m.Window()->frameGeometry().center();
            QVERIFY2(offset.manhattanLength() <= 2, qPrintable(QString::number(offset.manhattanLength())));
        });
    }
};

}  // namespace velmora

QTEST_MAIN(velmora::SavedPeopleTest)
#include "saved_people_test.moc"
