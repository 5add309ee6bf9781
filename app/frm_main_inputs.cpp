// Typing and focus in the boxes, the number boxes' clicks, the spinners, the
// blinking latitude and Clear.
#include <cstdlib>

#include "app/frm_main.h"
#include "platform/text/number_text.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/rounding.h"
#include "platform/text/windows1252.h"
#include "tables/state.h"

namespace velmora {
namespace {

const QString kZeroLatitude = QStringLiteral("0\u00B0");

}  // namespace

void frmMain::Text1_Change() {
    if (!TrimBlanks(ToAnsi(Text1->text())).empty()) return;
    Text3->clear();
    Text5->clear();
    Command10->setEnabled(false);
    Command10->SetBackColor(0xC0C0C0);
}

void frmMain::Text2_Change() {
    Latitude = 0;
    Label32->SetCaption(kZeroLatitude);
}

void frmMain::Text4_Change() {
    Latitude = 0;
    Label32->SetCaption(kZeroLatitude);
}

void frmMain::Text12_KeyPress() {
    if (!Timer1->isActive()) Timer1->start();
}

void frmMain::Text12_LostFocus() {
    if (Label31->Caption().isEmpty() || !Text12->text().isEmpty()) return;
    // A calculation that moved the focus out of the box is the recalculation:
    // a second one inside it would repeat its messages.
    if (!calculating_) RunCalculation();
    Label31->SetCaption(QString());
    Label29->SetCaption(QString());
    Label4->SetCaption(QString());
}

void frmMain::NumberBox_Click(TextBox* box, std::uint8_t colourCode) {
    const double n = RoundHalfEven(ReadNumberValue(ToAnsi(box->text())));
    if (!(n > 0) || n > 32767) return;
    std::int16_t number = static_cast<std::int16_t>(n);
    ShowNumberMeaning(number, colourCode);
}

void frmMain::VScroll2_Change() {
    TimeZone = static_cast<std::int16_t>(13 - VScroll2->value());
    Label46->SetCaption(QString::fromStdString(TwoDigits(std::abs(TimeZone))));
    Label45->SetCaption(TimeZone >= 0 ? QStringLiteral("+") : QStringLiteral("-"));
    RunCalculation();
    Text12->setFocus();
}

void frmMain::VScroll1_Change() {
    LmtAdjust = static_cast<std::int16_t>(4 - VScroll1->value());
    Label42->SetCaption(QString::number(std::abs(LmtAdjust)));
    Label44->SetCaption(LmtAdjust >= 0 ? QStringLiteral("+") : QStringLiteral("-"));
    RunCalculation();
    Text12->setFocus();
}

void frmMain::Timer1_Timer() {
    Label32->SetForeColor(BlinkOn ? 0xFFFFFF : 0x80FF80);
    BlinkOn = !BlinkOn;
}

void frmMain::Command2_Click() {
    for (TextBox* box : {Text1, Text2, Text3, Text4, Text5, Text6, Text7}) box->clear();
    Combo1->setCurrentIndex(0);
    Latitude = 0;
    Picture1->ClearPicture();
    Picture1->setToolTip(QStringLiteral("Sun Sign"));
    Picture2->ClearPicture();
    Picture2->setToolTip(QStringLiteral("Major Arcana"));
    Image1->ClearPicture();
    Image2->ClearPicture();
    Image3->ClearPicture();
    for (Label* l : {Label25, Label15, Label10, Label9, Label26, Label27, Label23, Label16, Label6})
        l->SetCaption(QString());
    Text8->SetText(QString());
    Text9->SetText(QString());
    Text11->SetText(QString());
    Label32->SetCaption(kZeroLatitude);
    Text12->clear();
    Text13->clear();
    Text14->clear();
    Label31->SetCaption(QString());
    Label29->SetCaption(QString());
    Label4->SetCaption(QString());
    Text1->setFocus();
    Label3->SetCaption(QStringLiteral("~"));
    Label41->SetCaption(Label3->Caption());
    Timer1->stop();
    Label32->SetForeColor(0x80FF80);
    for (Shape* s : {Shape2, Shape5, Shape7, Shape6, Shape8, Shape9, Shape10, Shape11}) s->hide();
    for (Picture* p : {Image7, Image6, Image5, Image4}) p->setToolTip(QString());
    Label37->SetCaption(QString());
    Label39->SetCaption(QString());
    Label15->setToolTip(QString());
    FirePercent = EarthPercent = AirPercent = WaterPercent = 0;
    PrimaryModalityText.clear();
    PrimaryElementText.clear();
    Command8->SetBackColor(0xC0C0C0);
    Command8->setEnabled(false);
    Command10->SetBackColor(0xC0C0C0);
    Command10->setEnabled(false);
}

}  // namespace velmora
