// Start-up.
#pragma once

#include <string>

#include "platform/widgets/program_names.h"

namespace velmora {

// The first two characters of the trimmed, lower-cased argument line.
std::string StartSwitchOf(const std::string& argumentLine);

// The program's entry point after the application object exists. Returns
// false when the program must end at once (another instance runs).
bool Main(const std::string& argumentLine);

}  // namespace velmora
