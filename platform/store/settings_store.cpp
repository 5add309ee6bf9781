#include "platform/store/settings_store.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/desktop/xdg_folders.h"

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
    Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {
        if (rc_ != SQLITE_OK) stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    bool ok() const { return stmt_ != nullptr; }
    // The result of preparing, then of the last step.
    int rc() const { return rc_; }
    void Bind(int index, const std::string& bytes) {
        sqlite3_bind_blob(stmt_, index, bytes.data(), static_cast<int>(bytes.size()),
                          SQLITE_TRANSIENT);
    }
    int Step() { return rc_ = sqlite3_step(stmt_); }
    std::string Column(int index) {
        const void* p = sqlite3_column_blob(stmt_, index);
        int n = sqlite3_column_bytes(stmt_, index);
        return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n))
                 : std::string();
    }
    std::string Text(int index) {
        const unsigned char* p = sqlite3_column_text(stmt_, index);
        return p ? std::string(reinterpret_cast<const char*>(p)) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_;
};

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

bool FileExists(const std::string& path) { return QFileInfo::exists(QString::fromStdString(path)); }

// Rows are matched by their bytes, whatever SQLite type a hand edit gave
// them: 'Velmora' typed in is TEXT and 4711 an INTEGER, and neither equals
// the bytes bound here unless it is taken as bytes too.
constexpr const char* kSelectSection =
    "SELECT CAST(key AS BLOB), CAST(value AS BLOB) FROM settings"
    " WHERE CAST(app AS BLOB) = ?1 AND CAST(section AS BLOB) = ?2 ORDER BY id";
constexpr const char* kUpdateKey =
    "UPDATE settings SET value = ?4"
    " WHERE CAST(app AS BLOB) = ?1 AND CAST(section AS BLOB) = ?2 AND CAST(key AS BLOB) = ?3";
constexpr const char* kDeleteKey =
    "DELETE FROM settings"
    " WHERE CAST(app AS BLOB) = ?1 AND CAST(section AS BLOB) = ?2 AND CAST(key AS BLOB) = ?3";

}  // namespace

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) {}

SettingsStore::~SettingsStore() { Close(); }

std::string SettingsStore::UserStorePath() {
    IgnoreRelativeXdgFolder("XDG_CONFIG_HOME");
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
        store.unreadable_ = false;
        store.fault_ = StoreFault::None;
    }
    return store;
}

void SettingsStore::Close() {
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
    schema_ = Schema::Unknown;
    device_ = inode_ = 0;
}

void SettingsStore::FollowReplacement() {
    if (!db_) return;
    struct stat now {};
    if (::stat(path_.c_str(), &now) == 0 && now.st_dev == device_ && now.st_ino == inode_) return;
    // The connection still holds the file that was there; SQLite would go on
    // reading it and refuse every write to it.
    Close();
}

bool SettingsStore::Fail(int rc, bool writing) {
    switch (rc & 0xFF) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: fault_ = StoreFault::Busy; break;
        case SQLITE_READONLY:
            // A read-only connection cannot roll a cut-off write back.
            fault_ = rc == SQLITE_READONLY_ROLLBACK || rc == SQLITE_READONLY_RECOVERY
                         ? StoreFault::HalfWritten
                         : StoreFault::ReadOnly;
            break;
        case SQLITE_FULL: fault_ = StoreFault::Full; break;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_FORMAT: fault_ = StoreFault::Damaged; break;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            // Writing also needs the journal beside the file, in its folder.
            fault_ = writing ? StoreFault::ReadOnly : StoreFault::Unavailable;
            break;
        default: fault_ = StoreFault::Unavailable; break;
    }
    return false;
}

bool SettingsStore::Open(bool create) {
    if (db_ && schema_ == Schema::Ours) return true;
    if (!db_) {
        // A device, a pipe or a folder under the store's name (through a link,
        // say) is never handed to SQLite, which would write into it and put
        // its journal beside it.
        struct stat there {};
        if (::stat(path_.c_str(), &there) == 0 && !S_ISREG(there.st_mode)) {
            fault_ = StoreFault::NotAFile;
            return false;
        }
        QFileInfo info(QString::fromStdString(path_));
        if (create) QDir().mkpath(info.absolutePath());
        // Never read-only on purpose: only a connection that may write can
        // roll back a write that was cut off (the journal left beside the file).
        const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
        const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
        if (rc != SQLITE_OK) {
            Close();
            return Fail(rc, create);
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 2000);
        struct stat opened {};
        if (::stat(path_.c_str(), &opened) == 0) {
            device_ = opened.st_dev;
            inode_ = opened.st_ino;
        }
    }
    // A file of nothing yet, or of our table alone; any other file is not a
    // store of ours and is never written. Damage shows here too.
    bool ours = false, foreign = false;
    int rc = SQLITE_DONE;
    {
        Statement tables(db_, "SELECT name FROM sqlite_master WHERE type = 'table'");
        while (tables.ok() && tables.Step() == SQLITE_ROW) {
            const std::string name = tables.Text(0);
            if (name == "settings") ours = true;
            else if (name != "sqlite_sequence") foreign = true;
        }
        rc = tables.rc();
    }
    if (rc != SQLITE_DONE) {
        Close();
        return Fail(rc, create);
    }
    if (ours && !foreign) {
        Statement columns(db_, "SELECT id, app, section, key, value FROM settings LIMIT 0");
        foreign = !columns.ok();
    }
    if (foreign) {
        Close();
        fault_ = StoreFault::Damaged;
        return false;
    }
    schema_ = ours ? Schema::Ours : Schema::Empty;
    if (schema_ == Schema::Empty && create) {
        rc = Exec(db_, kSchema);
        if (rc != SQLITE_OK) return Fail(rc, true);
        schema_ = Schema::Ours;
    }
    return true;
}

bool SettingsStore::SaveSetting(const std::string& app, const std::string& section,
                                const std::string& key, const std::string& value) {
    FollowReplacement();
    // What a failed read left unknown is not written over.
    if (unreadable_) return false;
    if (!Open(true)) return false;
    int rc = Exec(db_, "BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return Fail(rc, true);
    {
        // Update in place keeps the key's place in the store order.
        Statement update(db_, kUpdateKey);
        if (update.ok()) {
            update.Bind(1, app);
            update.Bind(2, section);
            update.Bind(3, key);
            update.Bind(4, value);
            update.Step();
        }
        rc = update.rc() == SQLITE_DONE ? SQLITE_OK : update.rc();
        if (rc == SQLITE_OK && sqlite3_changes(db_) == 0) {
            Statement insert(db_, "INSERT INTO settings (app, section, key, value) VALUES (?1, ?2, ?3, ?4)");
            if (insert.ok()) {
                insert.Bind(1, app);
                insert.Bind(2, section);
                insert.Bind(3, key);
                insert.Bind(4, value);
                insert.Step();
            }
            rc = insert.rc() == SQLITE_DONE ? SQLITE_OK : insert.rc();
        }
    }
    if (rc == SQLITE_OK) rc = Exec(db_, "COMMIT");
    if (rc != SQLITE_OK) {
        Exec(db_, "ROLLBACK");
        return Fail(rc, true);
    }
    fault_ = StoreFault::None;
    return true;
}

SectionRead SettingsStore::GetAllSettings(const std::string& app, const std::string& section,
                                          SettingPairs& out) {
    out.clear();
    FollowReplacement();
    // Nothing stored yet; reading creates no file.
    if (!db_ && !FileExists(path_)) {
        unreadable_ = false;
        return SectionRead::Missing;
    }
    if (!Open(false)) {
        unreadable_ = true;
        return SectionRead::Failed;
    }
    if (schema_ == Schema::Ours) {
        Statement select(db_, kSelectSection);
        if (select.ok()) {
            select.Bind(1, app);
            select.Bind(2, section);
            while (select.Step() == SQLITE_ROW) out.emplace_back(select.Column(0), select.Column(1));
        }
        if (select.rc() != SQLITE_DONE) {
            out.clear();
            unreadable_ = true;
            Fail(select.rc(), false);
            return SectionRead::Failed;
        }
    }
    unreadable_ = false;
    fault_ = StoreFault::None;
    return out.empty() ? SectionRead::Missing : SectionRead::Found;
}

bool SettingsStore::DeleteSetting(const std::string& app, const std::string& section,
                                  const std::string& key) {
    FollowReplacement();
    if (unreadable_) return false;
    if (!db_ && !FileExists(path_)) return true;
    if (!Open(false)) return false;
    if (schema_ != Schema::Ours) return true;
    Statement del(db_, kDeleteKey);
    if (del.ok()) {
        del.Bind(1, app);
        del.Bind(2, section);
        del.Bind(3, key);
        del.Step();
    }
    if (del.rc() != SQLITE_DONE) return Fail(del.rc(), true);
    fault_ = StoreFault::None;
    return true;
}

}  // namespace velmora
