// Saved people on the main window: "Save" keeps the person in the inputs in
// the settings store, "Select" brings one back from the saved-people list.
#include <cmath>
#include <cstdlib>

#include "app/frm_main.h"
#include "platform/store/settings_store.h"
#include "platform/text/number_text.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/rounding.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/msgbox.h"
#include "platform/widgets/program_names.h"
#include "tables/state.h"
#include "windows/frm_select_name.h"
#include "windows/saved_names.h"

namespace velmora {
namespace {

constexpr std::size_t kRecordTimeWidth = 5;

// The latitude label after a choice: whole degrees with N or S, a bare 0 on the equator.
QString ChosenLatitudeCaption(std::int16_t latitude) {
    if (latitude == 0) return QStringLiteral("0");
    return QString::number(std::abs(latitude)) +
           (latitude < 0 ? QStringLiteral("\u00B0S") : QStringLiteral("\u00B0N"));
}

}  // namespace

void frmMain::Command7_Click() {
    RunCalculation();
    if (!Text1->text().isEmpty() && InputValid) {
        // A name that could not come back as typed is not saved: it could
        // take the place of another person.
        const std::string name = SavedNameBytes(Text1->text());
        if (SavedNameText(name) != Text1->text()) {
            MsgBox(QStringLiteral("This name cannot be saved: it holds a character that cannot be stored."),
                   MsgIcon::Exclamation);
            Text1->TakeFocus();
            return;
        }
        CurrentName = name;
        CurrentBirthDate = TwoDigits(BirthDay) + "/" + TwoDigits(BirthMonth) + "/" +
                           TwoDigits(BirthYear / 100) + TwoDigits(BirthYear % 100);
        // The record has five characters for the time. Blanks around a typed
        // time are dropped first, so that "13:15 " keeps its time; a time that
        // still does not fit is saved as no time.
        std::string time = TrimBlanks(ToAnsi(Text12->text()));
        if (time.size() <= kRecordTimeWidth) {
            time.resize(kRecordTimeWidth, ' ');
            Text12->setText(FromAnsi(time));
            CurrentBirthTime = time;
        } else {
            CurrentBirthTime = std::string(kRecordTimeWidth, ' ');
        }
        CurrentLatitude = RoundToInt16(Latitude);
        CurrentTimeZone = TimeZone;
        CurrentLmtAdjust = LmtAdjust;
        SaveNameRecord();
    }
    Text1->TakeFocus();
}

void frmMain::SaveNameRecord() {
    if (CurrentName.empty()) return;
    std::string record = CurrentBirthDate + " " + CurrentBirthTime + " ";
    record.push_back(static_cast<char>(CurrentTimeZone + 12));
    record.push_back(static_cast<char>(CurrentLmtAdjust + 3));
    record.push_back(static_cast<char>(CurrentLatitude + 90));
    if (!SettingsStore::User().SaveSetting(kAppName, "Names", CurrentName, record)) {
        // The store is left as it is; the user must not believe the person kept.
        MsgBox(QStringLiteral("The person was not saved: %1.").arg(StoreWriteProblem()), MsgIcon::Critical);
        return;
    }
    ++SavedNameCount;
    if (SavedNameCount >= kMaxSavedNames) Command7->setEnabled(false);
}

void frmMain::Command6_Click() {
    frmSelectName& list = SelectNameForm();
    list.ShowModal();
    Text1->setFocus();
    if (!list.OK) return;
    Command2_Click();
    // Date fields first: their change handlers reset the latitude.
    Text1->setText(SavedNameText(CurrentName));
    Text2->setText(FromAnsi(CurrentBirthDate.substr(0, 2)));
    const double month =
        CurrentBirthDate.size() > 3 ? RoundHalfEven(ReadNumberValue(CurrentBirthDate.substr(3, 2))) : 0;
    if (month >= 0 && month <= 12) Combo1->setCurrentIndex(static_cast<int>(month));
    Text4->setText(FromAnsi(CurrentBirthDate.size() >= 4
                                ? CurrentBirthDate.substr(CurrentBirthDate.size() - 4)
                                : CurrentBirthDate));
    // Only the padding goes: a time kept as "9 30" still reads as 9:30.
    Text12->setText(FromAnsi(TrimBlanks(CurrentBirthTime)));
    Latitude = CurrentLatitude;
    Label32->SetCaption(ChosenLatitudeCaption(CurrentLatitude));
    // The spinners last, so that the calculations they start see the whole person.
    VScroll2->setValue(13 - CurrentTimeZone);
    VScroll1->setValue(4 - CurrentLmtAdjust);
    RunCalculation();
}

}  // namespace velmora
