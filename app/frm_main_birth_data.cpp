// Checking the birth data and building the birth moment.
#include <cmath>

#include "app/frm_main.h"
#include "calc/day_number.h"
#include "calc/sun.h"
#include "platform/text/number_text.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/rounding.h"
#include "platform/text/windows1252.h"
#include "platform/widgets/msgbox.h"
#include "tables/reading_tables.h"
#include "tables/sign_tables.h"
#include "tables/state.h"

namespace velmora {
namespace {

bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }

// The run of digits from pos on; pos is left just past it.
std::string DigitRun(const std::string& s, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < s.size() && IsDigitChar(s[pos])) ++pos;
    return s.substr(start, pos - start);
}

// A run of digits as a number: 0 for none, infinite when beyond a double.
double DigitValue(const std::string& digits) {
    return digits.empty() ? 0.0 : ReadNumber(digits).value;
}

const QString kValidDate = QStringLiteral("Please enter a valid date");
const QString kValidTime = QStringLiteral("Please enter a valid time");

}  // namespace

void frmMain::ReadBirthDataAndSunSign() {
    InputValid = false;
    const std::string dayText = ToAnsi(Text2->text());
    const std::string yearText = ToAnsi(Text4->text());
    const int m = Combo1->currentIndex();
    if (TrimBlanks(dayText).empty() || TrimBlanks(yearText).empty() || m < 0) return;

    // A number beyond the range of a double reads as an infinity, which the
    // range checks below reject with their own messages.
    const double d = ReadNumber(dayText).value;
    const double y = ReadNumber(yearText).value;
    if (d > DaysInMonth[m]) {
        MsgBox(QStringLiteral("Please enter a valid day"), MsgIcon::Exclamation);
        Text2->setFocus();
        return;
    }
    if (d < 1 || y < 3 || y > 9999) {
        MsgBox(kValidDate, MsgIcon::Exclamation);
        Text2->setFocus();
        return;
    }
    if (y < 1900 || y > 2099) {
        MsgBox(QStringLiteral("Only dates from 1900-2099 are accepted"), MsgIcon::None);
        Text4->setFocus();
        return;
    }
    if (m == 2 && d == 29 && std::fmod(RoundHalfEven(y), 4.0) != 0) {
        MsgBox(kValidDate, MsgIcon::Exclamation);
        return;
    }
    InputValid = true;

    BirthDay = static_cast<std::uint8_t>(RoundHalfEven(d));
    BirthMonth = static_cast<std::uint8_t>(m);
    BirthYear = static_cast<std::int16_t>(RoundHalfEven(y));

    BirthTimeText = TrimBlanks(ToAnsi(Text12->text()));
    bool timeRejected = false;
    auto rejectTime = [&](const QString& message) {
        MsgBox(message, MsgIcon::Exclamation);
        Text12->setFocus();
        timeRejected = true;
    };
    if (!BirthTimeText.empty() && (BirthTimeText.back() == 'M' || BirthTimeText.back() == 'm')) {
        rejectTime(QStringLiteral("Please use 24-hour format (i.e. 13:15), not AM/PM format..."));
    } else if (!BirthTimeText.empty()) {
        std::size_t pos = 0;
        const std::string hourDigits = DigitRun(BirthTimeText, pos);
        if (pos < BirthTimeText.size()) ++pos;  // one separator, whatever it is
        const std::string minuteDigits = DigitRun(BirthTimeText, pos);
        const double h = DigitValue(hourDigits);
        if (h > 23) {
            rejectTime(kValidTime);
        } else {
            const double s = h + LmtAdjust;
            if (s < 0) {
                BirthHour = 0;
            } else if (s > 24) {
                BirthHour = 24;
                BirthMinute = 0;
            } else {
                BirthHour = static_cast<std::int16_t>(s);
            }
            if (!(s > 24)) {
                const double mn = DigitValue(minuteDigits);
                if (mn > 59) rejectTime(kValidTime);
                else BirthMinute = static_cast<std::int16_t>(mn);
            }
        }
    } else {
        BirthHour = 12;
        BirthMinute = 0;
    }
    if (timeRejected) {
        // A rejected time counts as no time: noon, and no Ascendant, so that
        // neither a stale hour nor an earlier Ascendant stands beside the reading.
        BirthTimeText.clear();
        BirthHour = 12;
        BirthMinute = 0;
        Label31->SetCaption(QString());
        Label29->SetCaption(QString());
        Label4->SetCaption(QString());
    }

    BirthMomentLocal = DateTime::FromFields(BirthYear, 1, 1)
                           .AddMonths(BirthMonth - 1)
                           .AddDays(BirthDay - 1)
                           .AddHours(BirthHour)
                           .AddMinutes(BirthMinute);
    BirthMomentUT = ConvertToUniversalTime(BirthMomentLocal, TimeZone);

    SunLongitude = CalcSunLongitude(BirthMomentUT);
    SunSignValue = CalcSignValue(SunLongitude);
    int sign = static_cast<int>(std::floor(SunSignValue));
    // A longitude within 1E-15 of 0 falls before the first cusp: Pisces.
    if (sign < 1) sign = 12;
    SunSign = static_cast<std::uint8_t>(sign);
    SunRulerNumber = SignRulerNumber[SunSign];
}

}  // namespace velmora
