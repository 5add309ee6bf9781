// The credits window that follows the about box.
#pragma once

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

class frmCredits : public Form {
public:
    Label* Label1 = nullptr;  // "CREDITS"
    Label* Label2 = nullptr;  // the product's sources line
    Label* Label3 = nullptr;  // the birthday readings
    Label* Label4 = nullptr;  // the signs

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override { Label1 = Label2 = Label3 = Label4 = nullptr; }
};

frmCredits& CreditsForm();

}  // namespace velmora
