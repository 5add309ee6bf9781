// Start-up, the saved-people loader and the program-wide names.
#pragma once

#include <QString>
#include <string>

namespace velmora {

inline constexpr const char* kAppName = "Velmora";
inline constexpr const char* kVersionText = "1.01";
inline constexpr const char* kCompanyName = "Orvane";
// The product's web page and the maker's web site.
inline constexpr const char* kProductWebPage = "https://www.velmora.example/";
inline constexpr const char* kMakerWebSite = "https://www.orvane.example/";

// The program's folder, where its documents and help file lie; set by Main.
extern QString ProgramFolder;
// The help file beside the program, set by Main.
extern QString HelpFile;

// The first two characters of the trimmed, lower-cased argument line.
std::string StartSwitchOf(const std::string& argumentLine);

// The program's entry point after the application object exists. Returns
// false when the program must end at once (another instance runs).
bool Main(const std::string& argumentLine);

// Reads the saved people of the settings store into the saved-people arrays.
void LoadSavedNames();

}  // namespace velmora
