// The per-user settings store: values under (application, section, key),
// kept in an SQLite file in the user's configuration folder. Keys and values
// are byte strings, so every code 0..255 survives; sections read back in the
// order their keys were first written. Rows typed in by hand, whatever SQLite
// type they were given, are matched by their bytes. A file put in the store's
// place while the program runs is the store from then on.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

using SettingPairs = std::vector<std::pair<std::string, std::string>>;

enum class SectionRead { Found, Missing, Failed };

// Why the store could not be read or written.
enum class StoreFault {
    None,
    Busy,           // another program holds it locked
    ReadOnly,       // the file or its folder cannot be written
    Full,           // no room left on the disk
    HalfWritten,    // a write was cut off, and the read-only file cannot be repaired
    Damaged,        // not an SQLite file, a damaged one, or one of other tables
    NotAFile,       // something else than an ordinary file is there (a device, a folder)
    Unavailable,    // cannot be opened at all
};

class SettingsStore {
public:
    explicit SettingsStore(std::string path);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The current user's store (its file is created on the first write).
    static SettingsStore& User();
    // Where the current user's store lives.
    static std::string UserStorePath();

    const std::string& Path() const { return path_; }

    // Writes one value, replacing the value of the same key in place. One
    // transaction; false when the store could not be written.
    bool SaveSetting(const std::string& app, const std::string& section, const std::string& key,
                     const std::string& value);
    // All pairs of a section in store order. Missing when the section holds
    // nothing; Failed when the store cannot be read (it is left as it is).
    // Reading recovers a store whose last write was cut off.
    SectionRead GetAllSettings(const std::string& app, const std::string& section,
                               SettingPairs& out);
    // Removes one key; true also when it was not there.
    bool DeleteSetting(const std::string& app, const std::string& section, const std::string& key);

    // True while the last read failed: what is on disk is unknown, so every
    // write is refused until a read succeeds again.
    bool Unreadable() const { return unreadable_; }
    // What went wrong with the last read or write that failed.
    StoreFault Fault() const { return fault_; }

private:
    enum class Schema { Unknown, Empty, Ours };

    // Opens the existing file for reading and writing (read-only when the
    // file is write-protected); `create` makes the file and its table too.
    // Only an ordinary file is ever opened.
    bool Open(bool create);
    // Closes the connection when another file has taken the store's name
    // since it was opened (renamed over it, or the file removed), so that
    // the next use opens what is there now.
    void FollowReplacement();
    bool Fail(int rc, bool writing);
    void Close();

    std::string path_;
    sqlite3* db_ = nullptr;
    Schema schema_ = Schema::Unknown;
    // The opened file's identity: its device and inode.
    std::uint64_t device_ = 0, inode_ = 0;
    bool unreadable_ = false;
    StoreFault fault_ = StoreFault::None;
};

}  // namespace velmora
