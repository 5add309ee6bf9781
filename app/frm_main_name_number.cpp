// The name number of the names box.

#include "app/frm_main.h"
#include "calc/numerology.h"
#include "platform/text/qstring_bridge.h"
#include "platform/text/windows1252.h"
#include "tables/state.h"

namespace velmora {

std::string frmMain::FoldAccentedLetters(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        const auto k = static_cast<unsigned char>(c);
        if (k >= 192 && k <= 197) c = 'A';
        else if (k >= 200 && k <= 203) c = 'E';
        else if (k >= 204 && k <= 207) c = 'I';
        else if (k >= 210 && k <= 214) c = 'O';
        else if (k >= 217 && k <= 220) c = 'U';
        else if (k == 221) c = 'Y';
    }
    return out;
}

void frmMain::SplitNameWords() {
    NameWords.fill(std::string());
    NameWordCount = 0;
    const std::string s = FoldAccentedLetters(UpperAnsi(TrimBlanks(ToAnsi(Text1->text()))));
    // Words past the fiftieth carry no value: the tables have room for fifty.
    auto store = [this](const std::string& word) {
        if (NameWordCount < kMaxNameWords) NameWords[++NameWordCount] = word;
    };
    std::string word;
    for (char c : s) {
        if (c == ' ' && !word.empty()) {
            store(word);
            word.clear();
        } else {
            word.push_back(c);
        }
    }
    if (!word.empty()) store(word);
}

void frmMain::ShowNameNumber() {
    if (TrimBlanks(ToAnsi(Text1->text())).empty()) return;
    SplitNameWords();
    NameSumCount = 0;
    // The raw sums of a long word pass 16 bits; the total is kept as wide.
    std::int64_t s = 0;
    for (int i = 1; i <= NameWordCount; ++i) s += CalcNameNumber(NameWords[i]);
    if (s < 10) {
        s = 0;
        for (int i = 1; i <= NameWordCount; ++i) s += NameSums[i];
    }
    bool wroteDigitSum = false;
    if (s > 52) {
        Text5->setText(QString::number(SumDigits(s)));
        wroteDigitSum = SumDigits(s) >= 10;
        s = ReduceNumber(s);
    }
    // From here s is at most 52.
    NameCompound = static_cast<std::int16_t>(s > 9 ? s : 0);
    NameRoot = ReduceNumber(s);
    Text3->setText(QString::number(NameRoot));
    if (NameCompound != 0) Text5->setText(QString::number(NameCompound));
    else if (!wroteDigitSum) Text5->clear();
}

}  // namespace velmora
