#include "platform/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace velmora {
namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " app BLOB NOT NULL, section BLOB NOT NULL, key BLOB NOT NULL, value BLOB NOT NULL,"
    " UNIQUE (app, section, key))";

// A statement that finalises itself.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    bool ok() const { return stmt_ != nullptr; }
    void Bind(int index, const std::string& bytes) {
        sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
    }
    int Step() { return sqlite3_step(stmt_); }
    std::string Column(int index) {
        const void* p = sqlite3_column_blob(stmt_, index);
        int n = sqlite3_column_bytes(stmt_, index);
        return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n))
                 : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {}

SettingsStore::~SettingsStore() { Close(); }

std::string SettingsStore::UserStorePath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return QDir(dir).filePath(QStringLiteral("settings.sqlite")).toStdString();
}

SettingsStore& SettingsStore::User() {
    static SettingsStore store(UserStorePath());
    // The user's folder can move between tests (XDG_CONFIG_HOME).
    std::string path = UserStorePath();
    if (store.path_ != path) {
        store.Close();
        store.path_ = path;
    }
    return store;
}

void SettingsStore::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    writable_ = false;
}

bool SettingsStore::Open(bool forWriting) {
    if (db_ && (writable_ || !forWriting)) return true;
    Close();
    QFileInfo info(QString::fromStdString(path_));
    int flags = SQLITE_OPEN_READONLY;
    if (forWriting) {
        QDir().mkpath(info.absolutePath());
        flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    } else if (!info.exists()) {
        return false;  // nothing stored yet; reading creates no file
    }
    if (sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        Close();
        return false;
    }
    sqlite3_busy_timeout(db_, 2000);
    // A damaged or foreign file fails here and is left untouched.
    if (forWriting && !Exec(db_, kSchema)) {
        Close();
        return false;
    }
    writable_ = forWriting;
    return true;
}

bool SettingsStore::SaveSetting(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& value) {
    if (!Open(true)) return false;
    if (!Exec(db_, "BEGIN IMMEDIATE")) return false;
    bool ok = false;
    {
        // Update in place keeps the key's place in the store order.
        Statement update(db_, "UPDATE settings SET value = ?4 WHERE app = ?1 AND section = ?2 AND key = ?3");
        if (update.ok()) {
            update.Bind(1, app);
            update.Bind(2, section);
            update.Bind(3, key);
            update.Bind(4, value);
            ok = update.Step() == SQLITE_DONE;
        }
        if (ok && sqlite3_changes(db_) == 0) {
            Statement insert(db_, "INSERT INTO settings (app, section, key, value) VALUES (?1, ?2, ?3, ?4)");
            ok = insert.ok();
            if (ok) {
                insert.Bind(1, app);
                insert.Bind(2, section);
                insert.Bind(3, key);
                insert.Bind(4, value);
                ok = insert.Step() == SQLITE_DONE;
            }
        }
    }
    if (ok) ok = Exec(db_, "COMMIT");
    if (!ok) Exec(db_, "ROLLBACK");
    return ok;
}

SectionRead SettingsStore::GetAllSettings(const std::string& app, const std::string& section,
                                          SettingPairs& out) {
    out.clear();
    if (!Open(false)) {
        return QFileInfo::exists(QString::fromStdString(path_)) ? SectionRead::Failed
                                                                : SectionRead::Missing;
    }
    {
        // A store without our table holds no section yet.
        Statement probe(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'");
        if (!probe.ok()) return SectionRead::Failed;
        int rc = probe.Step();
        if (rc == SQLITE_DONE) return SectionRead::Missing;
        if (rc != SQLITE_ROW) return SectionRead::Failed;
    }
    Statement select(db_, "SELECT key, value FROM settings WHERE app = ?1 AND section = ?2 ORDER BY id");
    if (!select.ok()) return SectionRead::Failed;
    select.Bind(1, app);
    select.Bind(2, section);
    int rc;
    while ((rc = select.Step()) == SQLITE_ROW) out.emplace_back(select.Column(0), select.Column(1));
    if (rc != SQLITE_DONE) {
        out.clear();
        return SectionRead::Failed;
    }
    return out.empty() ? SectionRead::Missing : SectionRead::Found;
}

bool SettingsStore::DeleteSetting(const std::string& app, const std::string& section,
                                  const std::string& key) {
    if (!Open(true)) return false;
    Statement del(db_, "DELETE FROM settings WHERE app = ?1 AND section = ?2 AND key = ?3");
    if (!del.ok()) return false;
    del.Bind(1, app);
    del.Bind(2, section);
    del.Bind(3, key);
    return del.Step() == SQLITE_DONE;
}

}  // namespace velmora
