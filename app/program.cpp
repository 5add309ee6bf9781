#include "app/program.h"

#include <QApplication>
#include <string>
#include <vector>

#include "app/module1.h"
#include "platform/desktop/xdg_folders.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/form.h"

namespace velmora {

bool WantsX11Platform(const QProcessEnvironment& env, const QStringList& arguments) {
    if (!env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty()) return false;
    for (const QString& a : arguments)
        if (a == QLatin1String("-platform") || a == QLatin1String("--platform")) return false;
    const bool wayland = !env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
                         env.value(QStringLiteral("XDG_SESSION_TYPE")) == QLatin1String("wayland");
    // Without an X server to reach, Wayland is the only way on to the screen.
    return wayland && !env.value(QStringLiteral("DISPLAY")).isEmpty();
}

int RunVelmora(int argc, char** argv, const std::function<void()>& afterStart) {
    // Before the toolkit reads them: a relative folder is invalid and ignored.
    IgnoreRelativeXdgFolder("XDG_CONFIG_HOME");
    IgnoreRelativeXdgFolder("XDG_RUNTIME_DIR");
    // The choice goes in as an argument: a variable would pass on to the
    // programs Velmora starts (the web browser).
    QStringList given;
    for (int i = 1; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
    std::vector<char*> withPlatform(argv, argv + argc);
    char platformOption[] = "-platform";
    char x11[] = "xcb";
    if (argc > 0 && WantsX11Platform(QProcessEnvironment::systemEnvironment(), given))
        withPlatform.insert(withPlatform.begin() + 1, {platformOption, x11});
    withPlatform.push_back(nullptr);
    int count = static_cast<int>(withPlatform.size()) - 1;
    QApplication app(count, withPlatform.data());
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
    const int code = QApplication::exec();
    // The windows go while Qt still runs; whatever is left at the end of the
    // process would be torn down after Qt's own statics.
    DestroyAllWindows();
    return code;
}

}  // namespace velmora
