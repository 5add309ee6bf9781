// The main window's "?" button: the help chooser.
#include "app/frm_main.h"
#include "windows/frm_hselect.h"

namespace velmora {

void frmMain::Command9_Click() { HselectForm().ShowModal(); }

}  // namespace velmora
