#include "calc/numerology.h"

#include <algorithm>

#include "platform/text/windows1252.h"
#include "tables/reading_tables.h"
#include "tables/state.h"

namespace velmora {
namespace {

// A pass over a number of up to 19 digits sums to at most 171.
std::uint8_t DigitPass(std::int64_t v) {
    const std::string text = DecimalText(v);
    if (text.size() < 2) return static_cast<std::uint8_t>(v);
    int sum = 0;
    for (char c : text) {
        // A minus sign counts nothing.
        if (c >= '0' && c <= '9') sum += c - '0';
    }
    return static_cast<std::uint8_t>(sum);
}

bool HasOneDigit(std::int64_t v) { return DecimalText(v).size() < 2; }

bool IsMaster(std::int64_t v) { return v == 22 || v == 11; }

}  // namespace

std::uint8_t SumDigits(std::int64_t Number) { return DigitPass(Number); }

std::uint8_t ReduceNumber(std::int64_t Number) { return DigitPass(DigitPass(Number)); }

std::uint8_t ReduceNumberKeepMaster(std::int64_t Number) {
    std::int64_t r = Number;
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
    // passes the 16-bit range; 64 bits hold the true sum of any text.
    std::int64_t raw = 0;
    for (char ch : s) {
        const int k = static_cast<unsigned char>(ch);
        if (k < 65) {
            if (k >= '0' && k <= '9') raw += k - '0';
        } else if (k <= 90) {
            raw += LetterValues[k - 64];
        }
    }

    // The caller values at most kMaxNameWords words per name; a word beyond
    // that is still valued but no longer recorded, so the table never overflows.
    if (NameSumCount >= 0 && NameSumCount < kMaxNameWords) {
        ++NameSumCount;
        NameSums[NameSumCount] = raw;
    }
    return ReduceNumberKeepMaster(raw);
}

}  // namespace velmora
