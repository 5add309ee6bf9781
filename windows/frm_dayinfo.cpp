#include "windows/frm_dayinfo.h"

#include "platform/widgets/fonts.h"
#include "windows/popup_dialog.h"

namespace velmora {

frmDayInfo& DayInfoForm() { return TheForm<frmDayInfo>(); }

QWidget* frmDayInfo::CreateWindow() {
    auto* d = new PopupDialog(6390, 2790, 0x008000);
    const QFont heading = LayoutFont("Tahoma", 9, true, true);
    const QFont trait = LayoutFont("Tahoma", 9, true);
    const auto centre = Qt::AlignHCenter;
    labels_[1] = d->AddLabel(QStringLiteral("Strengths"), 2520, 195, 1335, 255, heading, 0x80FFFF, centre);
    labels_[4] = d->AddLabel(QStringLiteral("-"), 120, 500, 6135, 255, trait, 0xFFFFFF, centre);
    labels_[2] = d->AddLabel(QStringLiteral("Weaknesses"), 2160, 890, 2055, 255, heading, 0x80FFFF, centre);
    labels_[5] = d->AddLabel(QStringLiteral("-"), 120, 1195, 6135, 255, trait, 0xFFFFFF, centre);
    labels_[3] = d->AddLabel(QStringLiteral("Meditation"), 2400, 1660, 1455, 255, heading, 0xC0FFFF, centre);
    labels_[6] = d->AddLabel(QStringLiteral("-"), 240, 1935, 5895, 855, heading, 0x00FF00, centre);
    return d;
}

Label& frmDayInfo::At(int index) {
    Load();
    return *labels_[static_cast<std::size_t>(index)];
}

Label& frmDayInfo::Label1() { return At(1); }
Label& frmDayInfo::Label2() { return At(2); }
Label& frmDayInfo::Label3() { return At(3); }
Label& frmDayInfo::Label4() { return At(4); }
Label& frmDayInfo::Label5() { return At(5); }
Label& frmDayInfo::Label6() { return At(6); }

}  // namespace velmora
