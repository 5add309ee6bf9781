// The day title, the Ascendant, the Midheaven and the lunar nodes.
#include <cmath>

#include "app/frm_main.h"
#include "calc/day_number.h"
#include "calc/sidereal.h"
#include "calc/sun.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "tables/day_texts.h"
#include "tables/sign_tables.h"
#include "tables/state.h"

namespace velmora {

void frmMain::ShowDayTitle() {
    if (BirthDay == 0) return;
    Label3->SetCaption(QStringLiteral("~ ") + FromAnsi(DayTitle[BirthDay][BirthMonth]) +
                       QStringLiteral(" ~"));
    Label41->SetCaption(Label3->Caption());
}

void frmMain::ShowAscendant() {
    if (BirthTimeText.empty()) return;
    const DateTime t = BirthMomentLocal.AddMinutes(-30);
    const double a = CalcAscendant(t, Latitude);
    // Single precision, as kept: an Ascendant exactly on a cusp counts to the later sign.
    const float v = static_cast<float>(CalcSignValue(a));
    int sign = static_cast<int>(std::floor(v));
    // The value 13 is 360 degrees, the start of Aries.
    if (sign == 13) sign = 1;
    Label31->SetCaption(FromAnsi(UpperAnsi(SignName[sign])));
    AscSign = static_cast<std::uint8_t>(sign);
    Label29->SetCaption(FromAnsi(UpperAnsi(SignModality[AscSign])));
    Label4->SetCaption(FromAnsi(UpperAnsi(SignElement[AscSign])));
}

void frmMain::CalcMidheavenSign() {
    MidheavenSign = static_cast<std::uint8_t>(
        std::floor(CalcSignValue(CalcMidheaven(BirthMomentUT, TimeZone))));
}

void frmMain::CalcLunarNodes() {
    NorthNode = CalcNorthNode(BirthMomentUT);
    NorthNodeValue = NorthNode / 30 + 1;
    SouthNode = NormalizeAngle(NorthNode + 180);
    SouthNodeValue = SouthNode / 30 + 1;
}

}  // namespace velmora
