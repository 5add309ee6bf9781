#pragma once

#include <QProcessEnvironment>
#include <QStringList>
#include <functional>

namespace velmora {

// The whole program: the application object, the platform's look, start-up
// and the event loop. afterStart runs once the main window is shown.
int RunVelmora(int argc, char** argv, const std::function<void()>& afterStart = {});

// Whether the program asks Qt for its X11 platform: on a Wayland desktop that
// serves X11 programs too (XWayland), where Qt would otherwise take Wayland,
// whose windows cannot be placed or captioned as the program's are. A platform
// the user chose (QT_QPA_PLATFORM, -platform) is left alone.
bool WantsX11Platform(const QProcessEnvironment& env, const QStringList& arguments);

}  // namespace velmora
