#include "windows/saved_names.h"

#include "platform/ansi_text.h"
#include "platform/program_names.h"
#include "platform/settings_store.h"
#include "tables/state.h"

namespace velmora {

void LoadSavedNames() {
    SettingPairs entries;
    SectionRead read = SettingsStore::User().GetAllSettings(kAppName, "Names", entries);
    SavedNameCount = 0;
    if (read != SectionRead::Found || entries.empty() || entries.front().first.empty()) return;
    // Rows exist for 9000 people; further entries stay in the store unread.
    for (const auto& [name, value] : entries) {
        if (SavedNameCount >= kMaxSavedNames) break;
        const std::int32_t n = SavedNameCount + 1;
        SavedNameCount = n;
        SavedName[n][0] = name;
        SavedName[n][1] = DecimalText(n);
        // Fields by position; a short value that this program never writes
        // gives short texts and the codes of zone 0, adjustment 0, latitude 0.
        auto field = [&value](std::size_t pos, std::size_t len) {
            return pos < value.size() ? value.substr(pos, len) : std::string();
        };
        auto code = [&value](std::size_t pos, std::uint8_t missing) {
            return pos < value.size() ? static_cast<std::uint8_t>(value[pos]) : missing;
        };
        SavedBirthDate[n] = field(0, 10);
        SavedBirthTime[n] = field(11, 5);
        SavedZoneCode[n] = code(17, 12);
        SavedLmtCode[n] = code(18, 3);
        SavedLatitudeCode[n] = code(19, 90);
    }
}

}  // namespace velmora
