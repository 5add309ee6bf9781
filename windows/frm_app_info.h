// The notice window: a notice with a "Show this in future" box whose state is
// stored when the window closes. Nothing in the program opens it.
#pragma once

#include <QCheckBox>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

class frmAppInfo : public Form {
public:
    void Command1_Click();
    // However the window closes, the box's state goes to the settings store.
    void Form_Unload();

    Label* Label1 = nullptr;
    Label* Label5 = nullptr;
    Label* Label4 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    QCheckBox* Check1 = nullptr;
    Button* Command1 = nullptr;

protected:
    QWidget* CreateWindow() override;
    void Form_Destroyed() override;
};

frmAppInfo& AppInfoForm();

}  // namespace velmora
