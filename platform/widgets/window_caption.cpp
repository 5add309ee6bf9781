#include "platform/widgets/window_caption.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace velmora {
namespace {

xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

void WriteCaption(QWidget* w) {
    xcb_connection_t* c = X11Connection();
    if (!c || !w->internalWinId()) return;
    static const xcb_atom_t netWmName = Atom(c, "_NET_WM_NAME");
    static const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    if (netWmName == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE) return;
    const QByteArray title = w->windowTitle().toUtf8();
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(w->internalWinId()),
                        netWmName, utf8, 8, static_cast<std::uint32_t>(title.size()),
                        title.constData());
    xcb_flush(c);
}

// The toolkit writes its title before each of these events reaches the
// window: when the window gets its native part, before it is mapped, and at
// each change of title. Ours goes over it.
class CaptionKeeper : public QObject {
public:
    explicit CaptionKeeper(QWidget* w) : QObject(w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (watched == parent() &&
            (t == QEvent::WinIdChange || t == QEvent::Show || t == QEvent::WindowTitleChange))
            WriteCaption(static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void KeepCaptionExact(QWidget* window) {
    if (!window || !window->isWindow()) return;
    new CaptionKeeper(window);
    WriteCaption(window);
}

}  // namespace velmora
