// Settings stores in trouble, made for real on disk: a save cut off halfway,
// damaged files, write-protected files and folders, and a read of what a
// file holds byte for byte.
#pragma once

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace velmora::testing {

inline QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(bytes);
}

inline QString JournalOf(const QString& store) { return store + QStringLiteral("-journal"); }

// Runs SQL on a file directly, as another program would.
inline bool RunSql(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// "ok" for a sound file, SQLite's complaint otherwise.
inline QString IntegrityOf(const QString& path) {
    sqlite3* db = nullptr;
    QString result;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK)
            while (sqlite3_step(st) == SQLITE_ROW)
                result += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        else
            result = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(st);
    } else {
        result = QStringLiteral("cannot open");
    }
    sqlite3_close(db);
    return result;
}

// Leaves the store at `path` as a process killed in the middle of a save
// leaves it: the journal beside the file, and in the file pages of a
// transaction that never committed. True when that state was made.
inline bool CutOffASave(const QString& path) {
    QTemporaryDir work;
    const QString copy = work.filePath(QStringLiteral("store"));
    if (!QFile::copy(path, copy)) return false;
    const QByteArray committed = FileBytes(path);
    sqlite3* db = nullptr;
    sqlite3_open(copy.toUtf8().constData(), &db);
    // A small page cache makes SQLite write the changes into the file before
    // the commit, after it has put the old pages in the journal.
    const bool written =
        sqlite3_exec(db,
                     "PRAGMA cache_size = 10; BEGIN IMMEDIATE;"
                     "UPDATE settings SET value = zeroblob(20);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                     " INSERT INTO settings (app, section, key, value)"
                     " SELECT CAST('Velmora' AS BLOB), CAST('Names' AS BLOB),"
                     " CAST('Cut off ' || i AS BLOB), zeroblob(2000) FROM n;",
                     nullptr, nullptr, nullptr) == SQLITE_OK;
    const bool journalled = written && QFile::copy(JournalOf(copy), JournalOf(path));
    const QByteArray halfWritten = FileBytes(copy);
    sqlite3_close(db);  // rolls the copy back; the pair taken above stays cut off
    // Written in place: a connection that has the file open keeps seeing it.
    WriteBytes(path, halfWritten);
    return journalled && halfWritten != committed && FileBytes(path) == halfWritten;
}

// Takes away the write permission of files and folders for as long as it
// lives. As root, whom permissions do not stop, the thread also gives up
// overriding them, so that the paths are as read-only as to any user.
class WriteProtected {
public:
    explicit WriteProtected(QStringList paths) : paths_(std::move(paths)) {
        for (const QString& p : paths_) {
            const QFile::Permissions was = QFile::permissions(p);
            before_.push_back(was);
            QFile::setPermissions(p, was & ~(QFile::WriteOwner | QFile::WriteGroup |
                                             QFile::WriteOther | QFile::WriteUser));
        }
        if (::syscall(SYS_capget, &header_, saved_) == 0) {
            __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
            lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
            lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
        }
    }
    ~WriteProtected() {
        if (lowered_) ::syscall(SYS_capset, &header_, saved_);
        for (qsizetype i = 0; i < paths_.size(); ++i)
            QFile::setPermissions(paths_[i], before_[std::size_t(i)]);
    }
    WriteProtected(const WriteProtected&) = delete;
    WriteProtected& operator=(const WriteProtected&) = delete;

    // Whether the protection really holds for this process: no path can be
    // written, and no file can be made in a protected folder.
    bool Holds() const {
        for (const QString& p : paths_) {
            if (QFileInfo(p).isDir()) {
                QFile probe(QDir(p).filePath(QStringLiteral(".probe")));
                if (probe.open(QIODevice::WriteOnly)) {
                    probe.remove();
                    return false;
                }
            } else if (QFile f(p); f.open(QIODevice::Append)) {
                return false;
            }
        }
        return true;
    }

private:
    QStringList paths_;
    std::vector<QFile::Permissions> before_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};

}  // namespace velmora::testing
