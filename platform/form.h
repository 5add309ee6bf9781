// One object per window for the whole run. Load builds the on-screen part and
// runs Form_Load; Unload (or closing the window) destroys it. Members of the
// object outlive its on-screen part.
#pragma once

#include <QWidget>

class QEventLoop;

namespace velmora {

class Form {
public:
    Form() = default;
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
};

// The window a new secondary window belongs to: the active one, or else the
// first window on screen (a desktop without a window manager activates none).
QWidget* OwnerWindow();
// Places a window centred on its owner, or on the screen without one.
void CentreOnOwner(QWidget* w);

}  // namespace velmora
