#include "windows/frm_hselect.h"

#include "platform/help/help.h"
#include "windows/frm_about.h"
#include "windows/frm_credits.h"
#include "windows/popup_dialog.h"

namespace velmora {

frmHselect& HselectForm() { return TheForm<frmHselect>(); }

frmHselect::frmHselect() { HelpContextID = kHelpMainWindow; }

QWidget* frmHselect::CreateWindow() {
    // Esc closes the chooser (the popup's own key handling); Enter presses
    // the button that has the focus.
    auto* d = new PopupDialog(2655, 825, 0xC0C0C0);
    Command1 = new Button(d, QStringLiteral("&Help"));
    PlaceTwips(Command1, 240, 240, 975, 375);
    Command2 = new Button(d, QStringLiteral("&About"));
    PlaceTwips(Command2, 1440, 240, 975, 375);
    for (Button* b : {Command1, Command2}) b->setAutoDefault(true);
    QWidget::setTabOrder(Command1, Command2);
    Command1->setFocus();
    QObject::connect(Command1, &QPushButton::clicked, [this] { Command1_Click(); });
    QObject::connect(Command2, &QPushButton::clicked, [this] { Command2_Click(); });
    return d;
}

void frmHselect::Command1_Click() {
    // The help belongs to the main window, once the chooser has gone.
    Unload();
    ShowHelpTopic(kHelpMainWindow);
}

void frmHselect::Command2_Click() {
    AboutForm().ShowModal();
    CreditsForm().ShowModal();
    Unload();
}

}  // namespace velmora
