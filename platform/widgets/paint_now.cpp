#include "platform/widgets/paint_now.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

namespace velmora {
namespace {

// Returns once the X server has handled every request sent before: the
// picture is then on the screen, not in a queue.
void SyncWithDisplay() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c) return;
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

}  // namespace

bool PaintOnScreenNow(QWidget* window, int maxWaitMs) {
    QWindow* handle = window->windowHandle();
    QElapsedTimer clock;
    clock.start();
    // Wakes the wait below at least this often, so that it ends on time.
    QTimer tick;
    tick.start(5);
    // Only the events of the desktop: the user's wait until start-up is done.
    while (handle && !handle->isExposed() && clock.elapsed() < maxWaitMs)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents |
                                        QEventLoop::WaitForMoreEvents);
    const bool exposed = handle && handle->isExposed();
    window->repaint();
    SyncWithDisplay();
    return exposed;
}

}  // namespace velmora
