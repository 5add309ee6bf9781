// The user's folders named by the XDG base-directory variables. The rules
// make a relative value invalid, to be ignored: kept, it would make the folder
// depend on the folder the program was started from.
#pragma once

namespace velmora {

// Drops the variable from the environment when it holds a relative folder,
// so that Qt's look-up, the desktop libraries' and the programs we start all
// take the folder an unset variable gives.
void IgnoreRelativeXdgFolder(const char* variable);

}  // namespace velmora
