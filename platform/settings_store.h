// The per-user settings store: values under (application, section, key),
// kept in an SQLite file in the user's configuration folder. Keys and values
// are byte strings, so every code 0..255 survives; sections read back in the
// order their keys were first written.
#pragma once

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

namespace velmora {

using SettingPairs = std::vector<std::pair<std::string, std::string>>;

enum class SectionRead { Found, Missing, Failed };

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
    SectionRead GetAllSettings(const std::string& app, const std::string& section,
                               SettingPairs& out);
    bool DeleteSetting(const std::string& app, const std::string& section, const std::string& key);

private:
    bool Open(bool forWriting);
    void Close();

    std::string path_;
    sqlite3* db_ = nullptr;
    bool writable_ = false;
};

}  // namespace velmora
