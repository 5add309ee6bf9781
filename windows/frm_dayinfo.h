// The day popup: strengths, weaknesses and meditation of the birth day.
#pragma once

#include <array>

#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

class frmDayInfo : public Form {
public:
    Label& Label1();  // heading "Strengths"
    Label& Label2();  // heading "Weaknesses"
    Label& Label3();  // heading "Meditation"
    Label& Label4();  // strengths
    Label& Label5();  // weaknesses
    Label& Label6();  // meditation

protected:
    QWidget* CreateWindow() override;
    void Form_Destroyed() override { labels_ = {}; }

private:
    Label& At(int index);
    std::array<Label*, 7> labels_{};
};

frmDayInfo& DayInfoForm();

}  // namespace velmora
