#include "platform/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "platform/window_caption.h"

namespace velmora {
namespace {

// Tells the form the moment its window has closed, before the window is
// deleted, so that nothing touches the dying controls.
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget* w, std::function<void()> onClosed)
        : QObject(w), onClosed_(std::move(onClosed)) {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || watched != parent()) return false;
        // The window's own close handler decides first.
        watched->event(event);
        if (event->isAccepted()) onClosed_();
        return true;
    }

private:
    std::function<void()> onClosed_;
};

// The form a window belongs to, kept on the window itself.
constexpr const char* kFormProperty = "velmoraForm";

}  // namespace

Form* Form::OfWindow(const QWidget* window) {
    if (!window) return nullptr;
    return static_cast<Form*>(window->property(kFormProperty).value<void*>());
}

Form::~Form() {
    // At program end the application has already destroyed every window.
    if (QApplication::instance() && widget_) delete widget_;
}

void Form::Load() {
    if (widget_) return;
    QWidget* w = CreateWindow();
    w->setAttribute(Qt::WA_DeleteOnClose);
    widget_ = w;
    w->setProperty(kFormProperty, QVariant::fromValue(static_cast<void*>(this)));
    new CloseWatcher(w, [this, w] { Detach(w); });
    // A dialog that ends by done() (Esc, reject) closes without a close event
    // reaching its watchers.
    if (auto* dialog = qobject_cast<QDialog*>(w))
        QObject::connect(dialog, &QDialog::finished, [this, w] { Detach(w); });
    QObject::connect(w, &QObject::destroyed, [this, w] { Detach(w); });
    // An empty caption stays empty on the desktop too.
    KeepCaptionExact(w);
    Form_Load();
}

void Form::Unload() {
    if (widget_) widget_->close();
}

QWidget* Form::Window() {
    Load();
    return widget_;
}

void Form::Show() {
    QWidget* w = Window();
    w->show();
    w->raise();
    w->activateWindow();
}

void Form::ShowModal() {
    QWidget* w = Window();
    if (auto* dialog = qobject_cast<QDialog*>(w)) {
        dialog->exec();
        return;
    }
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec();
    modalLoop_ = nullptr;
}

void Form::Detach(QWidget* w) {
    // Only the current window counts: an old one may die after a new Load.
    if (widget_ != w) return;
    widget_ = nullptr;
    // The window is deleted a moment later; its timers must not tick into
    // controls the form has already forgotten.
    for (QTimer* timer : w->findChildren<QTimer*>()) timer->stop();
    if (modalLoop_) modalLoop_->quit();
    Form_Destroyed();
}

QWidget* OwnerWindow() {
    if (QWidget* active = QApplication::activeWindow()) return active;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !(w->windowFlags() & Qt::Tool) && w->isWindow()) return w;
    return nullptr;
}

void CentreOnOwner(QWidget* w) {
    QRect area;
    if (QWidget* owner = w->parentWidget()) area = owner->frameGeometry();
    else if (QScreen* screen = QApplication::primaryScreen()) area = screen->availableGeometry();
    w->move(area.center() - QPoint(w->width() / 2, w->height() / 2));
}

}  // namespace velmora
