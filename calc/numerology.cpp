#include "calc/numerology.h"

#include <algorithm>

#include "platform/ansi_text.h"
#include "tables/reading_tables.h"
#include "tables/state.h"

namespace velmora {
namespace {

// The largest raw sum a word may record: the slots of NameSums are 16-bit.
constexpr std::int32_t kMaxRawSum = 32767;

std::uint8_t DigitPass(std::int16_t v) {
    const std::string text = DecimalText(v);
    if (text.size() < 2) return static_cast<std::uint8_t>(v);
    std::int16_t sum = 0;
    for (char c : text) {
        // A minus sign counts nothing.
        if (c >= '0' && c <= '9') sum = static_cast<std::int16_t>(sum + (c - '0'));
    }
    return static_cast<std::uint8_t>(sum);
}

bool HasOneDigit(std::int16_t v) { return DecimalText(v).size() < 2; }

bool IsMaster(std::int16_t v) { return v == 22 || v == 11; }

}  // namespace

std::uint8_t SumDigits(std::int16_t Number) { return DigitPass(Number); }

std::uint8_t ReduceNumber(std::int16_t Number) { return DigitPass(DigitPass(Number)); }

std::uint8_t ReduceNumberKeepMaster(std::int16_t Number) {
    std::int16_t r = Number;
    if (!(HasOneDigit(Number) || IsMaster(Number))) r = DigitPass(Number);
    // The master test looks at the argument, so an 11 or 22 made by the first
    // pass is still reduced.
    if (HasOneDigit(r) || IsMaster(Number)) return static_cast<std::uint8_t>(r);
    return DigitPass(r);
}

std::uint8_t CalcNameNumber(const std::string& Word) {
    std::string s = TrimBlanks(UpperAnsi(TrimBlanks(Word)));
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());

    // The names box has no length limit, so a word of some thousands of letters
    // would leave the 16-bit range. The sum runs in 32 bits and stops growing at
    // 32767: the recorded raw sum and its reduction then stay within range.
    std::int32_t sum = 0;
    for (char ch : s) {
        const int k = static_cast<unsigned char>(ch);
        if (k < 65) {
            if (k >= '0' && k <= '9') sum += k - '0';
        } else if (k <= 90) {
            sum += LetterValues[k - 64];
        }
        sum = std::min(sum, kMaxRawSum);
    }
    const auto raw = static_cast<std::int16_t>(sum);

    // The caller values at most kMaxNameWords words per name; a word beyond
    // that is still valued but no longer recorded, so the table never overflows.
    if (NameSumCount >= 0 && NameSumCount < kMaxNameWords) {
        ++NameSumCount;
        NameSums[NameSumCount] = raw;
    }
    return ReduceNumberKeepMaster(raw);
}

}  // namespace velmora
