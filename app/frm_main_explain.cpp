// Clicking a result or a caption explains it in a popup or opens its document.
#include <cmath>

#include "app/bands.h"
#include "app/frm_main.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "tables/day_texts.h"
#include "tables/explanations.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"
#include "tables/state.h"
#include "windows/frm_dayinfo.h"
#include "windows/frm_ginfo.h"
#include "windows/frm_mainfo.h"

namespace velmora {
namespace {

std::string UpperCaption(const Label* label) { return UpperAnsi(ToAnsi(label->Caption())); }

void ShowValue(const QString& title, const std::string& text) {
    frmMAInfo& popup = MAInfoForm();
    popup.Label1().SetCaption(title);
    popup.Label4().SetCaption(FromAnsi(text));
    popup.ShowModal();
}

// The title of a primary label's popup: the word and the whole percent.
QString PercentTitle(const std::string& word, float p) {
    return FromAnsi(word) + QStringLiteral(" (") + QString::number(std::floor(p), 'f', 0) +
           QStringLiteral("%)");
}

}  // namespace

void frmMain::Image1_Click() {
    if (Label10->Caption().isEmpty()) return;
    ShowValue(Label10->Caption(), SignRulerText[SunSign]);
}

void frmMain::ElementPicture_Click(int element) {
    const float p = ElementPercent(element);
    if (p == 0) return;
    static const char* const words[5] = {"", "FIRE", "EARTH", "AIR", "WATER"};
    ShowValue(QString::fromLatin1(words[element]), ElementBandText(element, p));
}

void frmMain::ElementValue_Click(Label* label) {
    if (label->Caption().isEmpty()) return;
    const std::string w = UpperCaption(label);
    ShowValue(FromAnsi(w), ElementValueDefinition(ElementOfWord(w)));
}

void frmMain::ModalityValue_Click(Label* label) {
    if (label->Caption().isEmpty()) return;
    const std::string w = UpperCaption(label);
    const int m = ModalityOfWord(w);
    ShowValue(QStringLiteral("THE ") + FromAnsi(w) + QStringLiteral(" MODALITY"),
              m ? kModalityValueDefinitions[m] : "");
}

namespace {

// The popup of a primary label: the word with its whole percent as the title
// and the band text for that percent; below every band the text keeps its
// design caption.
void ShowPrimary(const Label* label, int (*indexOf)(const std::string&), float (*percentOf)(int),
                 std::string (*bandText)(int, float)) {
    if (label->Caption().isEmpty()) return;
    const std::string w = UpperCaption(label);
    const int index = indexOf(w);
    const float p = percentOf(index);
    frmMAInfo& popup = MAInfoForm();
    const std::string text = bandText(index, p);
    if (!text.empty()) popup.Label4().SetCaption(FromAnsi(text));
    popup.Label1().SetCaption(PercentTitle(w, p));
    popup.ShowModal();
}

}  // namespace

void frmMain::Label39_Click() { ShowPrimary(Label39, ElementOfWord, ElementPercent, ElementBandText); }

void frmMain::Label37_Click() {
    ShowPrimary(Label37, ModalityOfWord, ModalityPercent, ModalityBandText);
}

void frmMain::Picture2_Click() {
    if (Picture2->toolTip() == QStringLiteral("Major Arcana")) return;
    ShowValue(FromAnsi(CardName[CardIndex]), CardText[CardIndex]);
}

void frmMain::Label3_Click() {
    if (BirthDay == 0 || Label3->Caption() == QStringLiteral("~")) return;
    frmDayInfo& popup = DayInfoForm();
    popup.Label4().SetCaption(FromAnsi(UpperAnsi(DayStrengths[BirthDay][BirthMonth])));
    popup.Label5().SetCaption(FromAnsi(UpperAnsi(DayWeaknesses[BirthDay][BirthMonth])));
    std::string t = DayMeditation[BirthDay][BirthMonth];
    if (t.empty() || t.back() != '?') t += ".";
    popup.Label6().SetCaption(FromAnsi(t));
    popup.ShowModal();
}

void frmMain::Label9_Click() {
    if (!Label9->Caption().isEmpty()) ShowSignMeaning(ToAnsi(Label9->Caption()));
}

void frmMain::Label31_Click() {
    if (!Label31->Caption().isEmpty()) ShowSignMeaning(ToAnsi(Label31->Caption()));
}

void frmMain::Label25_Click() {
    if (Label25->Caption().isEmpty()) return;
    std::uint8_t mode = 0;
    ShowSunTypeMeaning(SunTypeIndex, mode);
}

void frmMain::Picture1_Click() { Label25_Click(); }

void frmMain::ShowDefinition(const QString& text) {
    frmGInfo& popup = GInfoForm();
    popup.Label1().SetCaption(text);
    popup.ShowModal();
}

void frmMain::WireDefinitionCaptions() {
    const std::pair<Label*, std::string> captions[] = {
        {Label5, kSunSignDefinition},
        {Label13, kAscendantDefinition},
        {Label22, ElementCaptionDefinitions()},
        {Label28, ElementCaptionDefinitions()},
        {Label40, ElementCaptionDefinitions()},
        {Label24, ModalityCaptionDefinitions(true)},
        {Label30, ModalityCaptionDefinitions(false)},
        {Label38, ModalityCaptionDefinitions(false)},
        {Label8, kCautionaryMonthsDefinition},
    };
    for (const auto& [label, text] : captions)
        QObject::connect(label, &Label::clicked,
                         [this, text = FromAnsi(text)] { ShowDefinition(text); });
}

}  // namespace velmora
