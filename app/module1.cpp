#include "app/module1.h"

#include <QApplication>
#include <cmath>

#include "app/frm_main.h"
#include "app/frm_splash.h"
#include "calc/solar_system.h"
#include "platform/desktop/instance_lock.h"
#include "platform/help/help.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/msgbox.h"
#include "tables/fill_tables.h"
#include "tables/state.h"

namespace velmora {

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
    switch (instance.Acquire()) {
        case InstanceLock::Result::Taken: break;
        case InstanceLock::Result::HeldByAnother:
            MsgBox(QStringLiteral("Velmora is already running."), MsgIcon::Exclamation,
                   QStringLiteral("Application instance"));
            return false;
        case InstanceLock::Result::Failed:
            // Refusing to start over a lock that no one holds would keep the
            // user from their saved people; two copies at once are safe, as
            // every save is a transaction of its own.
            MsgBox(instance.Problem(), MsgIcon::Exclamation, QStringLiteral("Application instance"));
            break;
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

}  // namespace velmora
