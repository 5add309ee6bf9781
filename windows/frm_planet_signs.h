// The planet-signs window: the sign of the Moon, of Mercury to Pluto and of the
// Moon's two nodes for the last reading, with the way to the solar-system drawing.
#pragma once

#include <array>
#include <string>

#include "platform/help/help.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/form.h"

namespace velmora {

class frmPlanetSigns : public Form {
public:
    frmPlanetSigns() { HelpContextID = kHelpPlanetSigns; }

    // The value labels: 0 the Moon, 1..8 Mercury .. Pluto, 9 the north node,
    // 10 the south node.
    velmora::Label& Label10(int index);
    // The caption labels and the "in" labels, by their numbers 1..23 (not 10).
    velmora::Label& Label(int number);
    Button& Command1();  // "&Help"
    Button& Command2();  // "&View Solar System"

    void Command1_Click();
    void Command2_Click();
    // Sees every key first; Esc (27) unloads the window.
    void Form_KeyPress(int KeyAscii);

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override;

private:
    std::array<velmora::Label*, 11> values_{};
    std::array<velmora::Label*, 24> labels_{};
    Button* help_ = nullptr;
    Button* view_ = nullptr;
};

frmPlanetSigns& PlanetSignsForm();

// The sign name of a sign position or node value (whole part = sign). A value of
// 13 or more has gone round past the end of Pisces and names the sign it has
// reached again (13 is the start of Aries); below 1 there is no sign and the
// name is empty.
std::string SignNameOfValue(double value);

}  // namespace velmora
