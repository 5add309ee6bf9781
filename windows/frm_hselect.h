// The help chooser that the main window's "?" opens: help, or the about box
// followed by the credits.
#pragma once

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

class frmHselect : public Form {
public:
    frmHselect();

    void Command1_Click();  // "&Help"
    void Command2_Click();  // "&About"

    Button* Command1 = nullptr;
    Button* Command2 = nullptr;

protected:
    QWidget* CreateWindow() override;
    void Form_Destroyed() override { Command1 = Command2 = nullptr; }
};

frmHselect& HselectForm();

}  // namespace velmora
