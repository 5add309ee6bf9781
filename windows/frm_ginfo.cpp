#include "windows/frm_ginfo.h"

#include "platform/widgets/fonts.h"
#include "windows/popup_dialog.h"

namespace velmora {

frmGInfo& GInfoForm() { return TheForm<frmGInfo>(); }

QWidget* frmGInfo::CreateWindow() {
    auto* d = new PopupDialog(5265, 1695, 0xC0FFFF);
    label1_ = d->AddLabel(QStringLiteral("?"), 240, 90, 4815, 1455, LayoutFont("Arial", 8.25),
                          0x000000, Qt::AlignLeft);
    return d;
}

Label& frmGInfo::Label1() {
    Load();
    return *label1_;
}

}  // namespace velmora
