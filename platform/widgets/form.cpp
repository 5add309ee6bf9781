#include "platform/widgets/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <functional>

#include "platform/widgets/window_caption.h"

namespace velmora {

// Tells the form the moment its window has closed, before the window is
// deleted, so that nothing touches the dying controls. The form owns it, and
// it is the context of the connections it makes: once the form is gone,
// nothing that happens to a window reaches it.
class FormLink : public QObject {
public:
    explicit FormLink(std::function<void(QWidget*)> detach) : detach_(std::move(detach)) {}

    void Watch(QWidget* w) {
        w->installEventFilter(this);
        // A dialog that ends by done() (Esc, reject) closes without a close
        // event reaching its watchers.
        if (auto* dialog = qobject_cast<QDialog*>(w))
            connect(dialog, &QDialog::finished, this, [this, w] { detach_(w); });
        connect(w, &QObject::destroyed, this, [this, w] { detach_(w); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Close || !watched->isWidgetType()) return false;
        // The window's own close handler decides first.
        watched->event(event);
        if (event->isAccepted()) detach_(static_cast<QWidget*>(watched));
        return true;
    }

private:
    std::function<void(QWidget*)> detach_;
};

namespace {

// The form a window belongs to, kept on the window itself.
constexpr const char* kFormProperty = "velmoraForm";

}  // namespace

Form* Form::OfWindow(const QWidget* window) {
    if (!window) return nullptr;
    return static_cast<Form*>(window->property(kFormProperty).value<void*>());
}

Form::Form() = default;

Form::~Form() {
    // Only a form of a shorter life than the run gets here (the program's own
    // are never destroyed); its window goes with it, telling it nothing.
    link_.reset();
    if (widget_ && QApplication::instance()) delete widget_;
}

void Form::Load() {
    if (widget_) return;
    QWidget* w = CreateWindow();
    w->setAttribute(Qt::WA_DeleteOnClose);
    widget_ = w;
    w->setProperty(kFormProperty, QVariant::fromValue(static_cast<void*>(this)));
    if (!link_) link_ = std::make_unique<FormLink>([this](QWidget* window) { Detach(window); });
    link_->Watch(w);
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

void DestroyAllWindows() {
    // A window may own others (a dialog its owner's): each is deleted once,
    // by whichever goes first.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
    for (const QPointer<QWidget>& w : windows) delete w.data();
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
