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

// The two places below are known only once the application runs, so they
// cannot be constants: Main assigns them before any window loads, and tests
// point them at folders of their own. Nothing else writes them.
// The program's folder, where its documents and help file lie.
extern QString ProgramFolder;
// The help file beside the program.
extern QString HelpFile;

}  // namespace velmora
