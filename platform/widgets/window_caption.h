// The caption a window's title bar shows on an X11 desktop. The toolkit puts
// the program's name in place of an empty caption; the windows that have none
// must show none, so the title is written to the window exactly as it stands.
#pragma once

class QWidget;

namespace velmora {

// From now on the desktop sees the window's title exactly as windowTitle()
// holds it, an empty one included. Does nothing off X11.
void KeepCaptionExact(QWidget* window);

}  // namespace velmora
