#include "platform/store/settings_store.h"

#include <sys/stat.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <optional>

#include "tests/platform/store/store_faults.h"

namespace velmora {

class SettingsStoreTest : public QObject {
    Q_OBJECT
private slots:
    void valuesKeepEveryByteAndTheStoreOrder() {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("s.sqlite").toStdString());
        std::string value;
        for (int c = 0; c < 256; ++c) value.push_back(static_cast<char>(c));
        QVERIFY(store.SaveSetting("Velmora", "Names", "b", value));
        QVERIFY(store.SaveSetting("Velmora", "Names", "a\xE9", "x"));
        QVERIFY(store.SaveSetting("Velmora", "Other", "c", "y"));
        // Replacing a value keeps its place.
        QVERIFY(store.SaveSetting("Velmora", "Names", "b", value + "!"));
        SettingPairs pairs;
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Found);
        QCOMPARE(pairs.size(), std::size_t(2));
        QCOMPARE(pairs[0].first, std::string("b"));
        QCOMPARE(pairs[0].second, value + "!");
        QCOMPARE(pairs[1].first, std::string("a\xE9"));
        QVERIFY(store.DeleteSetting("Velmora", "Names", "b"));
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Found);
        QCOMPARE(pairs.size(), std::size_t(1));
        QCOMPARE(store.GetAllSettings("Velmora", "Nothing", pairs), SectionRead::Missing);
    }

    void readingCreatesNoFile() {
        QTemporaryDir dir;
        const QString path = dir.filePath("none/s.sqlite");
        SettingsStore store(path.toStdString());
        SettingPairs pairs;
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Missing);
        QVERIFY(store.DeleteSetting("Velmora", "Names", "Ann"));
        QVERIFY(!QFile::exists(path));
    }

    void aSaveCutOffIsRolledBackByTheNextRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.sqlite");
        SettingPairs before;
        {
            SettingsStore earlier(path.toStdString());
            for (int i = 0; i < 50; ++i)
                QVERIFY(earlier.SaveSetting("Velmora", "Names", "P" + std::to_string(i), std::string(20, char(i))));
            QCOMPARE(earlier.GetAllSettings("Velmora", "Names", before), SectionRead::Found);
        }
        QVERIFY(testing::CutOffASave(path));
        SettingsStore store(path.toStdString());
        SettingPairs pairs;
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Found);
        QVERIFY(pairs == before);
        QVERIFY(!store.Unreadable());
        // On disk: the journal played back and gone, the file sound.
        QVERIFY(!QFile::exists(testing::JournalOf(path)));
        QCOMPARE(testing::IntegrityOf(path), QStringLiteral("ok"));
        QVERIFY(store.SaveSetting("Velmora", "Names", "after", "x"));
    }

    void anUnreadableStoreIsToldAndNeverWritten() {
        auto storeOf = [](const QString& path, int people) {
            SettingsStore s(path.toStdString());
            for (int i = 0; i < people; ++i)
                QVERIFY(s.SaveSetting("Velmora", "Names", "Person " + std::to_string(i), std::string(20, 'v')));
        };
        struct Case {
            const char* what;
            std::function<void(const QString&)> make;
            StoreFault fault;
            bool writeProtected;
        };
        const Case cases[] = {
            {"random bytes", [](const QString& p) { testing::WriteBytes(p, QByteArray(4096, 'x')); },
             StoreFault::Damaged, false},
            {"cut short",
             [&](const QString& p) {
                 storeOf(p, 300);
                 QFile f(p);
                 QVERIFY(f.resize(f.size() / 2));
             },
             StoreFault::Damaged, false},
            {"another program's tables",
             [](const QString& p) { QVERIFY(testing::RunSql(p, "CREATE TABLE people (name TEXT); INSERT INTO people VALUES ('x');")); },
             StoreFault::Damaged, false},
            {"a table of our name but not of our columns",
             [](const QString& p) { QVERIFY(testing::RunSql(p, "CREATE TABLE settings (name TEXT); INSERT INTO settings VALUES ('x');")); },
             StoreFault::Damaged, false},
            {"a save cut off in a read-only store",
             [&](const QString& p) {
                 storeOf(p, 20);
                 QVERIFY(testing::CutOffASave(p));
             },
             StoreFault::HalfWritten, true},
        };
        for (const Case& c : cases) {
            QTemporaryDir dir;
            const QString path = dir.filePath("s.sqlite");
            c.make(path);
            const QByteArray bytes = testing::FileBytes(path);
            const QByteArray journal = testing::FileBytes(testing::JournalOf(path));
            std::optional<testing::WriteProtected> guard;
            if (c.writeProtected) {
                guard.emplace(QStringList{path, testing::JournalOf(path), dir.path()});
                QVERIFY(guard->Holds());
            }
            SettingsStore store(path.toStdString());
            SettingPairs pairs;
            QVERIFY2(store.GetAllSettings("Velmora", "Names", pairs) == SectionRead::Failed, c.what);
            QVERIFY(pairs.empty());
            QVERIFY2(store.Fault() == c.fault, c.what);
            QVERIFY(store.Unreadable());
            QVERIFY(!store.SaveSetting("Velmora", "Names", "a", "b"));
            QVERIFY(!store.DeleteSetting("Velmora", "Names", "Person 1"));
            QVERIFY2(store.Fault() == c.fault, c.what);
            guard.reset();
            QVERIFY2(testing::FileBytes(path) == bytes, c.what);
            QVERIFY2(testing::FileBytes(testing::JournalOf(path)) == journal, c.what);
        }
    }

    void aLockedStoreIsUnreadableUntilItIsFree() {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.sqlite");
        SettingsStore store(path.toStdString());
        QVERIFY(store.SaveSetting("Velmora", "Names", "Ann", "1"));
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
        SettingPairs pairs;
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Failed);
        QCOMPARE(store.Fault(), StoreFault::Busy);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // Free now, but what it holds has not been read: no write yet.
        QVERIFY(!store.SaveSetting("Velmora", "Names", "Bob", "2"));
        QCOMPARE(store.Fault(), StoreFault::Busy);
        // Once read again, the store takes writes again.
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Found);
        QVERIFY(store.SaveSetting("Velmora", "Names", "Bob", "2"));
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Found);
        QCOMPARE(pairs.size(), std::size_t(2));
    }

    void aReadOnlyStoreIsReadButNotWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.sqlite");
        {
            SettingsStore earlier(path.toStdString());
            QVERIFY(earlier.SaveSetting("Velmora", "Names", "Ann", "1"));
        }
        const QByteArray bytes = testing::FileBytes(path);
        // The file alone, and the folder alone, where the journal would go.
        for (const QStringList& protectedPaths : {QStringList{path}, QStringList{dir.path()}}) {
            std::optional<testing::WriteProtected> guard(std::in_place, protectedPaths);
            QVERIFY(guard->Holds());
            SettingsStore store(path.toStdString());
            SettingPairs pairs;
            QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Found);
            QCOMPARE(pairs.size(), std::size_t(1));
            QVERIFY(!store.SaveSetting("Velmora", "Names", "Bob", "2"));
            QCOMPARE(store.Fault(), StoreFault::ReadOnly);
            QVERIFY(!store.DeleteSetting("Velmora", "Names", "Ann"));
            QCOMPARE(store.Fault(), StoreFault::ReadOnly);
            guard.reset();
            QCOMPARE(testing::FileBytes(path), bytes);
        }
    }

    void anEmptyFileIsAStoreWithNothingYet() {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.sqlite");
        testing::WriteBytes(path, QByteArray());
        SettingsStore store(path.toStdString());
        SettingPairs pairs;
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Missing);
        QVERIFY(store.SaveSetting("Velmora", "Names", "Ann", "1"));
        QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Found);
    }

    void onlyAnOrdinaryFileIsEverOpened() {
        // Under the store's name, through a link or not: SQLite would write
        // into a device and put its journal beside it, and block on a pipe.
        QTemporaryDir dir;
        const QString fifo = dir.filePath("pipe");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QVERIFY(QDir().mkpath(dir.filePath("folder")));
        const std::pair<const char*, QString> targets[] = {
            {"a device", QStringLiteral("/dev/full")}, {"a pipe", fifo}, {"a folder", dir.filePath("folder")}};
        for (const auto& [what, target] : targets) {
            const QString path = dir.filePath(QString::fromLatin1(what));
            QVERIFY(QFile::link(target, path));
            for (bool readFirst : {false, true}) {
                SettingsStore store(path.toStdString());
                SettingPairs pairs;
                if (readFirst) QCOMPARE(store.GetAllSettings("Velmora", "Names", pairs), SectionRead::Failed);
                QVERIFY2(!store.SaveSetting("Velmora", "Names", "Ann", "1"), what);
                QVERIFY2(!store.DeleteSetting("Velmora", "Names", "Ann"), what);
                QCOMPARE(store.Fault(), StoreFault::NotAFile);
            }
            const QString journal = testing::JournalOf(target);
            const bool left = QFileInfo::exists(journal);
            if (left) QFile::remove(journal);
            QVERIFY2(!left, qPrintable(journal));
        }
    }

    void theUserStoreFollowsTheConfigFolder() {
        QTemporaryDir dir;
        qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
        QVERIFY(QString::fromStdString(SettingsStore::User().Path()).startsWith(dir.path()));
        QVERIFY(SettingsStore::User().SaveSetting("Velmora", "Names", "k", "v"));
        QVERIFY(QFile::exists(QString::fromStdString(SettingsStore::UserStorePath())));
    }
};

}  // namespace velmora

QTEST_GUILESS_MAIN(velmora::SettingsStoreTest)
#include "settings_store_test.moc"
