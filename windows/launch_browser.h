// Opens a web address in the user's default web browser: the application
// that the desktop opens HTML files with, started as its desktop entry says
// with the address as one argument. Failures are told to the user, not to
// the caller.
#pragma once

#include <QString>

class QWidget;

namespace velmora {

// The name of the small HTML file that the lookup asks about.
inline constexpr const char* kBrowserProbeName = "VLxTemp.HTM";

void LaunchBrowser(const QString& address, QWidget* owner);

// Where the lookup writes its file: the program's folder unless set here.
// An empty folder restores the program's folder.
void SetBrowserProbeFolder(const QString& folder);

}  // namespace velmora
