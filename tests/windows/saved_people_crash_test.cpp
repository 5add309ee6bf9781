// Saves killed at random moments: a child process saves people one after the
// other and is killed with SIGKILL; then the store is read as the program
// reads it at its next start. Every person saved before the kill must be
// there, the one being saved wholly there or wholly absent, the file must
// pass SQLite's integrity check, and the list window must show them all.
//
// VELMORA_CRASH_RUNS sets the number of kills (100 by default) and
// VELMORA_CRASH_SEED the seed of the random moments; scripts/crash-test runs it.
#include <unistd.h>

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QtTest>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "platform/store/settings_store.h"
#include "platform/widgets/program_names.h"
#include "tables/state.h"
#include "tests/app/app_fixture.h"
#include "tests/platform/store/store_faults.h"
#include "windows/frm_select_name.h"
#include "windows/saved_names.h"

namespace velmora {
namespace {

using People = std::map<std::string, std::string>;

// Save number k: mostly a new person, every fourth one saves an earlier
// person again with new data (a replacement in place).
std::pair<std::string, std::string> SaveNumber(long k) {
    const long person = k % 4 == 0 ? k / 4 : k;
    std::string name = (person % 3 == 0 ? "Zo\xEB " : "Person ") + std::to_string(person);
    char value[32];
    std::snprintf(value, sizeof value, "%02ld/%02ld/%04ld %02ld:%02ld ", 1 + k % 28, 1 + k % 12,
                  1900 + k % 200, k % 24, k % 60);
    std::string record(value, 17);
    record.push_back(char(k % 25));
    record.push_back(char(k % 7));
    record.push_back(char(k % 181));
    return {name, record};
}

// The child: saves from number `first` on until it is killed, and tells each
// save that the store has confirmed on its standard output.
int KeepSaving(const char* path, long first) {
    SettingsStore store(path);
    for (long k = first;; ++k) {
        const auto [name, record] = SaveNumber(k);
        if (!store.SaveSetting(kAppName, "Names", name, record)) return 2;
        const std::string line = std::to_string(k) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != ssize_t(line.size())) return 3;
    }
}

int EnvNumber(const char* name, int fallback) {
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok ? v : fallback;
}

// What the loader put into the saved-people arrays, as store entries.
People Loaded() {
    People people;
    for (int n = 1; n <= SavedNameCount; ++n) {
        std::string record = SavedBirthDate[n] + " " + SavedBirthTime[n] + " ";
        record.push_back(char(SavedZoneCode[n]));
        record.push_back(char(SavedLmtCode[n]));
        record.push_back(char(SavedLatitudeCode[n]));
        people[SavedName[n][0]] = record;
    }
    return people;
}

}  // namespace

class SavedPeopleCrashTest : public QObject {
    Q_OBJECT

private slots:
    void killedSavesLoseNothing() {
        testing::AppFixture app;
        const std::string path = SettingsStore::UserStorePath();
        const int runs = EnvNumber("VELMORA_CRASH_RUNS", 100);
        const unsigned seed = unsigned(EnvNumber("VELMORA_CRASH_SEED", 20240611));
        std::mt19937 random(seed);

        // Saved by another run of the program: the loader below opens the
        // file as a program just started does.
        People expected;
        long next = 1;
        {
            SettingsStore earlier(path);
            for (; next <= 40; ++next) {
                const auto [name, record] = SaveNumber(next);
                QVERIFY(earlier.SaveSetting(kAppName, "Names", name, record));
                expected[name] = record;
            }
        }

        int hotJournals = 0, flyingKept = 0;
        for (int run = 1; run <= runs; ++run) {
            QProcess child;
            child.setProgram(QCoreApplication::applicationFilePath());
            child.setArguments({QStringLiteral("--saving"), QString::fromStdString(path),
                                QString::number(next)});
            child.start();
            QVERIFY2(child.waitForStarted(), "the saving child did not start");
            // Killed once it saves, at a random moment of its saving.
            QVERIFY2(child.waitForReadyRead(10000), "the saving child saved nothing");
            std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
            child.kill();
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);

            long last = next - 1;
            for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
                if (!line.isEmpty()) last = line.toLong();
            QVERIFY(last >= next);
            for (long k = next; k <= last; ++k) {
                const auto [name, record] = SaveNumber(k);
                expected[name] = record;
            }
            const auto [flyingName, flyingRecord] = SaveNumber(last + 1);
            People withFlying = expected;
            withFlying[flyingName] = flyingRecord;

            const QFileInfo journal(testing::JournalOf(QString::fromStdString(path)));
            if (journal.exists() && journal.size() > 0) ++hotJournals;

            // The program starts again: its loader, then the list window.
            app.messages.clear();
            LoadSavedNames();
            const People loaded = Loaded();
            const QString context = QStringLiteral("run %1, saves %2..%3: %4 people loaded of %5")
                                        .arg(run).arg(next).arg(last)
                                        .arg(loaded.size()).arg(expected.size());
            QVERIFY2(loaded == expected || loaded == withFlying, qPrintable(context));
            if (loaded != expected) ++flyingKept;
            QCOMPARE(testing::IntegrityOf(QString::fromStdString(path)), QStringLiteral("ok"));
            frmSelectName& list = SelectNameForm();
            list.Show();
            QCOMPARE(list.List1->count(), int(loaded.size()));
            list.Unload();
            const QString message = app.messages.empty() ? QString() : app.messages.front().text;
            QVERIFY2(message.isEmpty(), qPrintable(context + ": " + message));

            expected = loaded;
            next = last + 2;
        }
        qInfo("%d kills (seed %u): %d left a journal to roll back; the save under way was kept "
              "whole %d times and dropped whole %d times; %zu people stored",
              runs, seed, hotJournals, flyingKept, runs - flyingKept, expected.size());
    }
};

}  // namespace velmora

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--saving")
        return velmora::KeepSaving(argv[2], std::atol(argv[3]));
    QApplication app(argc, argv);
    velmora::SavedPeopleCrashTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "saved_people_crash_test.moc"
