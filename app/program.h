#pragma once

#include <functional>

namespace velmora {

// The whole program: the application object, the platform's look, start-up
// and the event loop. afterStart runs once the main window is shown.
int RunVelmora(int argc, char** argv, const std::function<void()>& afterStart = {});

}  // namespace velmora
