// Putting a window on the screen at once, for a program that goes on to work
// for a while without handling any event (start-up, while the splash shows).
#pragma once

class QWidget;

namespace velmora {

// Waits, at most maxWaitMs, until the desktop shows the window just shown (a
// window manager maps and exposes it a moment after the program asks), then
// paints it and waits until the display has the picture. False when the
// window was not exposed in time; it is painted all the same.
bool PaintOnScreenNow(QWidget* window, int maxWaitMs);

}  // namespace velmora
