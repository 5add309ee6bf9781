#include "windows/saved_names.h"

#include <QDir>

#include "platform/store/settings_store.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/program_names.h"
#include "tables/state.h"

namespace velmora {
namespace {

// Marks a name kept as UTF-8.
constexpr char kUtf8Name = '\0';

QString StoreFile(const SettingsStore& store) {
    return QDir::toNativeSeparators(QString::fromStdString(store.Path()));
}

}  // namespace

void LoadSavedNames() {
    // The store whose failure the user has been told of; told again only
    // after it could be read in between.
    static std::string reported;
    SettingsStore& store = SettingsStore::User();
    SettingPairs entries;
    SectionRead read = store.GetAllSettings(kAppName, "Names", entries);
    SavedNameCount = 0;
    if (read == SectionRead::Failed) {
        if (reported != store.Path()) {
            reported = store.Path();
            MsgBox(QStringLiteral("The saved people could not be read: %1. It is left as it is, and "
                                  "nobody can be saved or deleted until it can be read.")
                       .arg(StoreProblem()),
                   MsgIcon::Critical);
        }
        return;
    }
    reported.clear();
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

std::string SavedNameBytes(const QString& name) {
    std::string ansi;
    ansi.reserve(static_cast<std::size_t>(name.size()));
    bool spelt = name.isEmpty() || name.front() != QChar(kUtf8Name);
    for (qsizetype i = 0; spelt && i < name.size(); ++i) {
        const char16_t u = name[i].unicode();
        const unsigned char b = UnicodeToWindows1252(u);
        spelt = b != 0 || u == 0;
        ansi.push_back(static_cast<char>(b));
    }
    if (spelt) return ansi;
    const QByteArray utf8 = name.toUtf8();
    return kUtf8Name + utf8.toStdString();
}

QString SavedNameText(std::string_view bytes) {
    if (bytes.empty() || bytes.front() != kUtf8Name) return FromAnsi(bytes);
    return QString::fromUtf8(bytes.data() + 1, static_cast<qsizetype>(bytes.size() - 1));
}

std::string SavedNameSortKey(std::string_view bytes) {
    // Capitals of Windows-1252 never take the byte 0xFF (y diaeresis becomes
    // 0x9F), so it can lead the three bytes of any other character.
    if (bytes.empty() || bytes.front() != kUtf8Name) return UpperAnsi(bytes);
    auto ansi = [](char32_t c) -> int {
        if (c == 0) return 0;
        const unsigned char b = c <= 0xFFFF ? UnicodeToWindows1252(char16_t(c)) : 0;
        return b != 0 ? b : -1;
    };
    std::string key;
    for (char32_t c : SavedNameText(bytes).toUcs4()) {
        int b = ansi(c);
        if (b < 0) {
            c = QChar::toUpper(c);
            b = ansi(c);
        }
        if (b >= 0) {
            key.push_back(UpperAnsiChar(static_cast<char>(b)));
        } else {
            key.push_back('\xFF');
            for (int shift : {16, 8, 0}) key.push_back(static_cast<char>((c >> shift) & 0xFF));
        }
    }
    return key;
}

QString StoreProblem() {
    const SettingsStore& store = SettingsStore::User();
    QString problem;
    switch (store.Fault()) {
        case StoreFault::Busy: problem = QStringLiteral("is in use by another program"); break;
        case StoreFault::ReadOnly: problem = QStringLiteral("cannot be written"); break;
        case StoreFault::Full: problem = QStringLiteral("cannot be written: the disk is full"); break;
        case StoreFault::HalfWritten:
            problem = QStringLiteral("holds a save that was cut off, and cannot be repaired while it is read-only");
            break;
        case StoreFault::Damaged: problem = QStringLiteral("is damaged or is not a Velmora store"); break;
        case StoreFault::NotAFile: problem = QStringLiteral("is not an ordinary file"); break;
        case StoreFault::None:
        case StoreFault::Unavailable: problem = QStringLiteral("could not be opened"); break;
    }
    return StoreFile(store) + u' ' + problem;
}

QString StoreWriteProblem() {
    const SettingsStore& store = SettingsStore::User();
    // Refused before it was tried: the reason was told when the read failed.
    if (store.Unreadable()) return StoreFile(store) + QStringLiteral(" could not be read, so it is left as it is");
    return StoreProblem();
}

}  // namespace velmora
