// One object per window for the whole run. Load builds the on-screen part and
// runs Form_Load; Unload (or closing the window) destroys it. Members of the
// object outlive its on-screen part.
#pragma once

#include <QWidget>
#include <memory>

class QEventLoop;

namespace velmora {

class FormLink;

class Form {
public:
    Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;
    virtual ~Form();

    bool IsLoaded() const { return widget_ != nullptr; }
    // Builds the window and runs Form_Load unless it is loaded already.
    void Load();
    // Destroys the window; its controls are gone until the next Load.
    void Unload();
    // The window, loaded first if need be.
    QWidget* Window();

    void Show();        // modeless, loading first if need be
    void ShowModal();   // returns when the window has closed

    // The help topic that F1 opens in this window; 0 for none.
    int HelpContextID = 0;
    // The form whose window this is, or null for a window of no form.
    static Form* OfWindow(const QWidget* window);

protected:
    // Builds the window with its controls at their design state.
    virtual QWidget* CreateWindow() = 0;
    virtual void Form_Load() {}
    // Called once the window is gone; forget pointers to its controls here.
    virtual void Form_Destroyed() {}

private:
    void Detach(QWidget* w);

    QWidget* widget_ = nullptr;  // the window while loaded
    QEventLoop* modalLoop_ = nullptr;
    // What the windows tell the form goes through this, so it ends with the form.
    std::unique_ptr<FormLink> link_;
};

// The one object of a window for the whole run, made at its first use. It is
// never destroyed: a form destroyed by the end of the process (which Qt's X
// plugin brings about with exit() when the display is lost) would tear its
// window down after Qt's own statics are gone. The windows themselves go
// before Qt does (DestroyAllWindows).
template <class F>
F& TheForm() {
    static F* const form = new F;
    return *form;
}

// Destroys every window at once, without running any handler: the program's
// end, while Qt still runs.
void DestroyAllWindows();

// The window a new secondary window belongs to: the active one, or else the
// first window on screen (a desktop without a window manager activates none).
QWidget* OwnerWindow();
// Places a window centred on its owner, or on the screen without one.
void CentreOnOwner(QWidget* w);

}  // namespace velmora
