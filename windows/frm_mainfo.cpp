#include "windows/frm_mainfo.h"

#include "platform/widgets/fonts.h"
#include "windows/popup_dialog.h"

namespace velmora {

frmMAInfo& MAInfoForm() { return TheForm<frmMAInfo>(); }

QWidget* frmMAInfo::CreateWindow() {
    auto* d = new PopupDialog(6390, 2025, 0x008000);
    label1_ = d->AddLabel(QStringLiteral("?"), 360, 150, 5655, 375,
                          LayoutFont("Tahoma", 9.75, true, true), 0x80FFFF, Qt::AlignHCenter);
    label4_ = d->AddLabel(QStringLiteral("-"), 240, 480, 5895, 1560, LayoutFont("Tahoma", 9),
                          0xFFFFFF, Qt::AlignHCenter);
    return d;
}

Label& frmMAInfo::Label1() {
    Load();
    return *label1_;
}

Label& frmMAInfo::Label4() {
    Load();
    return *label4_;
}

}  // namespace velmora
