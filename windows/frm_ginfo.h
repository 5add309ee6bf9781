// The definition popup: one general definition.
#pragma once

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

class frmGInfo : public Form {
public:
    Label& Label1();

protected:
    QWidget* CreateWindow() override;
    void Form_Destroyed() override { label1_ = nullptr; }

private:
    Label* label1_ = nullptr;
};

frmGInfo& GInfoForm();

}  // namespace velmora
