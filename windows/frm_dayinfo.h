// The day popup: strengths, weaknesses and meditation of the birth day.
#pragma once

#include <array>

#include "platform/controls.h"
#include "platform/form.h"

namespace velmora {

class frmDayInfo : public Form {
public:
    VbLabel& Label1();  // heading "Strengths"
    VbLabel& Label2();  // heading "Weaknesses"
    VbLabel& Label3();  // heading "Meditation"
    VbLabel& Label4();  // strengths
    VbLabel& Label5();  // weaknesses
    VbLabel& Label6();  // meditation

protected:
    QWidget* CreateWindow() override;
    void Form_Destroyed() override { labels_ = {}; }

private:
    VbLabel& At(int index);
    std::array<VbLabel*, 7> labels_{};
};

frmDayInfo& DayInfoForm();

}  // namespace velmora
