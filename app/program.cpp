#include "app/program.h"

#include <QApplication>
#include <string>

#include "app/module1.h"
#include "platform/fonts.h"
#include "platform/xdg_folders.h"

namespace velmora {

int RunVelmora(int argc, char** argv, const std::function<void()>& afterStart) {
    // Before the toolkit reads them: a relative folder is invalid and ignored.
    IgnoreRelativeXdgFolder("XDG_CONFIG_HOME");
    IgnoreRelativeXdgFolder("XDG_RUNTIME_DIR");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("velmora"));
    // No display name: the toolkit would append it to every window's title,
    // and each window's caption is to show exactly as it is set.
    InstallPlatformLook();

    // The argument line as one text, as typed after the program's name.
    std::string line;
    const QStringList args = QApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (i > 1) line += ' ';
        line += args[i].toStdString();
    }
    if (!Main(line)) return 0;
    if (afterStart) afterStart();
    return QApplication::exec();
}

}  // namespace velmora
