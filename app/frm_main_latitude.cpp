// The ">" button: the latitude of birth picked on the world map.
#include <cmath>
#include <cstdlib>

#include "app/frm_main.h"
#include "windows/frm_latitude_select.h"

namespace velmora {
namespace {

// Whole degrees rounded down, so 33.7 south shows as 34 south; the equator
// itself is a bare 0.
QString LatitudeCaption(double latitude) {
    const double whole = std::floor(latitude);
    QString caption = QString::number(std::abs(static_cast<long long>(whole)));
    if (latitude < 0) caption += QStringLiteral("\u00B0S");
    else if (latitude > 0) caption += QStringLiteral("\u00B0N");
    return caption;
}

}  // namespace

void frmMain::Command5_Click() {
    frmLatitudeSelect& picker = LatitudeSelectForm();
    picker.ShowModal();
    if (!picker.Selected) {
        // Closed with its close box: the latitude and the reading stay as they were.
        picker.Unload();
        return;
    }
    Latitude = picker.yDegree;
    picker.Unload();
    Label32->SetCaption(LatitudeCaption(Latitude));
    RunCalculation();
    Text12->setFocus();
    Timer1->stop();
    Label32->SetForeColor(0x80FF80);
}

}  // namespace velmora
