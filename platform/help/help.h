// The help file and its viewer. F1 in a window opens the help at that window's
// topic (Form::HelpContextID); help buttons call ShowHelpTopic themselves.
#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

namespace velmora {

// The topics mapped in the help file.
inline constexpr int kHelpMainWindow = 1;
inline constexpr int kHelpPlanetSigns = 2;
inline constexpr int kHelpSolarSystem = 3;

// Names the help file and turns on the F1 key in every window.
void SetHelpFile(const QString& path);
QString HelpFilePath();

// Opens the viewer at the page of a topic; a topic without a page opens the
// file's first page. A help file that cannot be read is reported.
void ShowHelpTopic(int topic);

// The viewer while it is open, else null.
QWidget* HelpWindow();
QTextBrowser* HelpBrowser();

}  // namespace velmora
