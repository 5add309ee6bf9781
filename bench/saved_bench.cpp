// The saved people at their limit: reading 9000 of them from the settings
// store, and opening the list window, which reads them again, sorts them and
// shows them. Smaller stores show how the cost grows with their number.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <map>
#include <memory>
#include <random>
#include <string>

#include "bench/offscreen_app.h"
#include "platform/store/settings_store.h"
#include "tables/state.h"
#include "windows/frm_select_name.h"
#include "windows/saved_names.h"

namespace {

// Names as people type them: mixed case, some alike, some accented.
std::string PersonName(std::mt19937& random) {
    static const char* given[] = {"ann", "Bob", "Carl", "dora", "\xC9mile", "Fay", "gus", "Hana",
                                  "Ivo", "June", "Kim", "lee", "Mo", "Nell", "Otto", "Pia"};
    std::string name = given[random() % 16];
    name += ' ';
    const int letters = 4 + int(random() % 6);
    for (int i = 0; i < letters; ++i) {
        const char c = char('a' + random() % 26);
        name += i == 0 && random() % 3 ? char(c - 32) : c;
    }
    return name;
}

// A store of `count` people in a folder of its own. Written in one
// transaction: one write per person would take the fixture many seconds.
void FillStore(int count) {
    velmora::SettingsStore& store = velmora::SettingsStore::User();
    store.SaveSetting(velmora::kAppName, "Names", "first", "01/01/2000       \x0C\x03Z");
    sqlite3* db = nullptr;
    sqlite3_open(velmora::SettingsStore::UserStorePath().c_str(), &db);
    sqlite3_exec(db, "BEGIN; DELETE FROM settings;", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO settings (app, section, key, value) VALUES "
                       "(CAST('Velmora' AS BLOB), CAST('Names' AS BLOB), ?1, ?2)",
                       -1, &st, nullptr);
    std::mt19937 random(2024);
    for (int i = 0; i < count; ++i) {
        const std::string key = PersonName(random) + " " + std::to_string(i);
        std::string value = "05/06/1975 9:30  ";
        value += char(random() % 25);
        value += char(random() % 7);
        value += char(random() % 181);
        sqlite3_bind_blob(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(st, 2, value.data(), int(value.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Points the user's store at a folder holding `count` people; a store that
// the benchmark writes to has a folder of its own (`written`).
void UseStoreOf(int count, bool written = false) {
    static std::map<std::pair<int, bool>, std::unique_ptr<QTemporaryDir>> stores;
    auto& dir = stores[{count, written}];
    const bool fresh = !dir;
    if (fresh) dir = std::make_unique<QTemporaryDir>();
    qputenv("XDG_CONFIG_HOME", dir->path().toUtf8());
    if (fresh) FillStore(count);
}

void BM_LoadSavedNames(benchmark::State& state) {
    UseStoreOf(int(state.range(0)));
    for (auto _ : state) velmora::LoadSavedNames();
    if (velmora::SavedNameCount != state.range(0)) state.SkipWithError("wrong count loaded");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadSavedNames)->Arg(1125)->Arg(2250)->Arg(4500)->Arg(9000)->Complexity()
    ->Unit(benchmark::kMillisecond);

// One "Save" of a new person into a store of 8999 others: the write
// transaction with its syncs to disk. The person is deleted again, untimed,
// so that every round saves into the same store.
void BM_SaveNewPerson(benchmark::State& state) {
    UseStoreOf(8999, true);
    velmora::SettingsStore& store = velmora::SettingsStore::User();
    const std::string record = "05/06/1975 9:30  \x0E\x03\x38";
    for (auto _ : state) {
        if (!store.SaveSetting(velmora::kAppName, "Names", "Newly saved", record))
            state.SkipWithError("not saved");
        state.PauseTiming();
        store.DeleteSetting(velmora::kAppName, "Names", "Newly saved");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveNewPerson)->Unit(benchmark::kMillisecond);

// What the user waits for after "Select": the window loads (store read,
// sort, fill), shows and paints; then it closes again.
void BM_OpenSavedPeopleList(benchmark::State& state) {
    UseStoreOf(int(state.range(0)));
    velmora::frmSelectName& list = velmora::SelectNameForm();
    for (auto _ : state) {
        list.Show();
        QCoreApplication::processEvents();
        if (list.List1->count() != state.range(0)) state.SkipWithError("wrong count listed");
        list.Unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_OpenSavedPeopleList)->Arg(1125)->Arg(2250)->Arg(4500)->Arg(9000)->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return velmora::bench::RunOffscreenBenchmarks(argc, argv); }
