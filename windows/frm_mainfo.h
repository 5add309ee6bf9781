// The value popup: a title line and an explanation of a computed value.
#pragma once

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

class frmMAInfo : public Form {
public:
    // Touching a label loads the window from its design state first.
    Label& Label1();  // title
    Label& Label4();  // explanation

protected:
    QWidget* CreateWindow() override;
    void Form_Destroyed() override { label1_ = label4_ = nullptr; }

private:
    Label* label1_ = nullptr;
    Label* label4_ = nullptr;
};

frmMAInfo& MAInfoForm();

}  // namespace velmora
