#include "app/module1.h"

#include <QApplication>
#include <cmath>

#include "app/frm_main.h"
#include "app/frm_splash.h"
#include "calc/solar_system.h"
#include "platform/ansi_text.h"
#include "platform/help.h"
#include "platform/instance_lock.h"
#include "platform/msgbox.h"
#include "platform/settings_store.h"
#include "tables/fill_tables.h"
#include "tables/state.h"

namespace velmora {

QString ProgramFolder;
QString HelpFile;

std::string StartSwitchOf(const std::string& argumentLine) {
    return LowerAnsi(TrimBlanks(argumentLine)).substr(0, 2);
}

bool Main(const std::string& argumentLine) {
    FillAllTables();
    Pi = 4 * std::atan(1.0);
    DegToRad = Pi / 180;
    InitSolarSystem();
    DegSign = "\xBA";
    ProgramFolder = QApplication::applicationDirPath();
    HelpFile = ProgramFolder + QStringLiteral("/help.chm");
    SetHelpFile(HelpFile);

    static InstanceLock instance;
    if (!instance.Acquire()) {
        MsgBox(QStringLiteral("Velmora is already running."), MsgIcon::Exclamation,
               QStringLiteral("Application instance"));
        return false;
    }

    StartSwitch = StartSwitchOf(argumentLine);
    const bool showSplash = StartSwitch != "/s";
    frmSplash& splash = SplashForm();
    // A splash that never shows is not built: starting with /s stays quick.
    if (showSplash) {
        splash.SetVersionCaption(QString::fromLatin1(kVersionText));
        splash.Show();
        splash.Repaint();
        splash.Window()->setCursor(Qt::WaitCursor);
        splash.Repaint();
    }
    frmMain& main = MainForm();
    main.Load();
    if (showSplash) splash.Unload();
    CompanyName = kCompanyName;
    main.Show();
    return true;
}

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
