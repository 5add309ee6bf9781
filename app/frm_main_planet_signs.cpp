// "Planet Signs": the signs of the Moon, the planets and the nodes of the last
// reading, in their own window.
#include "app/frm_main.h"
#include "windows/frm_planet_signs.h"

namespace velmora {

void frmMain::Command8_Click() {
    PlanetSignsForm().ShowModal();
    Text1->setFocus();
}

}  // namespace velmora
