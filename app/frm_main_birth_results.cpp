// The birth number, the life path, the card, the Sun period and the Sun
// sign's attributes with their pictures.
#include <cmath>

#include "app/frm_main.h"
#include "calc/day_number.h"
#include "calc/numerology.h"
#include "platform/text/number_text.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/rounding.h"
#include "platform/text/windows1252.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"
#include "tables/state.h"

namespace velmora {
namespace {

QString Upper(const std::string& s) { return FromAnsi(UpperAnsi(s)); }

}  // namespace

void frmMain::ShowBirthResults() {
    BirthCompound = BirthDay > 9 ? BirthDay : 0;
    BirthRoot = ReduceNumber(BirthDay);
    Text6->setText(QString::number(BirthRoot));
    if (BirthCompound != 0) Text7->setText(QString::number(BirthCompound));
    else Text7->clear();

    // The life path reads its parts from the inputs again; for an accepted
    // date they are the birth day, month and year.
    const auto part = [](double v) { return static_cast<std::int16_t>(RoundHalfEven(v)); };
    const std::int16_t day = part(ReadNumberValue(ToAnsi(Text2->text())));
    const std::int16_t month = static_cast<std::int16_t>(Combo1->currentIndex());
    const std::int16_t year = part(ReadNumberValue(ToAnsi(Text4->text())));
    const std::int16_t path = static_cast<std::int16_t>(
        ReduceNumberKeepMaster(day) + ReduceNumberKeepMaster(month) + ReduceNumberKeepMaster(year));
    Text14->setText(QString::number(ReduceNumber(path)));
    if (path > 9) Text13->setText(QString::number(path));
    else Text13->clear();

    if (BirthDay <= 21) CardIndex = BirthDay;
    else if (BirthDay == 22) CardIndex = 0;
    else CardIndex = ReduceNumber(BirthDay);
    Picture2->SetPicture(ImageList5().Picture(CardIndex + 1));
    Picture2->setToolTip(FromAnsi(CardName[CardIndex]));

    const double a = NormalizeAngle(SunLongitude - 2.4);
    int period = static_cast<int>(std::floor(a / 360 * 48)) + 1;
    // 2.4 degrees exactly starts the first period, as every period starts at its lower edge.
    if (period > 48) period = 1;
    SunTypeIndex = static_cast<std::int16_t>(period);
    Label25->SetCaption(FromAnsi(SunTypeName[SunTypeIndex]));

    const int s = SunSign;
    const int p = SunRulerNumber;
    Label10->SetCaption(Upper(SignRuler[s]));
    Label16->SetCaption(FromAnsi(SignHerbs[s]));
    Label15->SetCaption(QString::number(p));
    Label15->setToolTip(FromAnsi(PlanetKeywords[p]));
    Text8->SetText(FromAnsi(SignColours[s]));
    Label23->SetCaption(FromAnsi(SignGems[s]));
    Text9->SetText(FromAnsi(NumberHerbs[BirthRoot]));
    Text11->SetText(FromAnsi(NumberFoods[BirthRoot]));
    Label6->SetCaption(FromAnsi(NumberMonths[BirthRoot]));
    Label26->SetCaption(Upper(SignModality[s]));
    Label27->SetCaption(Upper(SignElement[s]));
    Label9->SetCaption(Upper(SignName[s]));
    Picture1->SetPicture(ImageList2().Picture(s));
    Picture1->setToolTip(FromAnsi(SignName[s]));
    Image1->SetPicture(ImageList1().Picture(p + 1));
    Image2->SetPicture(ImageList3().Picture(p + 1));
    Image3->SetPicture(ImageList4().Picture(s));
}

}  // namespace velmora
