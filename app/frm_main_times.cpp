// The hidden "Times" button: it opens the clock window. Nothing shows the
// button, so only code reaches the window.
#include "app/frm_main.h"
#include "windows/frm_info.h"

namespace velmora {

void frmMain::Command4_Click() { InfoForm().ShowModal(); }

}  // namespace velmora
