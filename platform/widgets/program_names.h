// The program's own names and places, shared by every window.
#pragma once

#include <QString>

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

}  // namespace velmora
