// The saved-people loader, shared by the main window and the saved-people list.
#pragma once

namespace velmora {

// Reads the saved people of the settings store into the saved-people arrays.
void LoadSavedNames();

}  // namespace velmora
