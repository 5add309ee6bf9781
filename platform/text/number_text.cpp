#include "platform/text/number_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace velmora {
namespace {

bool IsIgnored(char c) { return c == ' ' || c == '\t' || c == '\n'; }

std::string Compact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (!IsIgnored(c)) out.push_back(c);
    return out;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int RadixDigit(char c, int radix) {
    int d = -1;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    return d >= 0 && d < radix ? d : -1;
}

NumberReading ReadRadix(const std::string& s, std::size_t pos, int radix) {
    NumberReading r;
    double v = 0.0;
    for (; pos < s.size(); ++pos) {
        int d = RadixDigit(s[pos], radix);
        if (d < 0) break;
        v = v * radix + d;
    }
    r.value = v;
    r.outOfRange = std::isinf(v);
    return r;
}

}  // namespace

NumberReading ReadNumber(std::string_view text) {
    const std::string s = Compact(text);
    if (s.size() >= 2 && s[0] == '&') {
        char k = s[1];
        if (k == 'h' || k == 'H') return ReadRadix(s, 2, 16);
        if (k == 'o' || k == 'O') return ReadRadix(s, 2, 8);
    }

    // Collect the longest prefix of the decimal form. It is converted by
    // std::from_chars, which knows no locale: the point is a full stop on
    // every desktop.
    std::string num;
    std::size_t i = 0;
    if (i < s.size() && s[i] == '-') num.push_back(s[i++]);
    else if (i < s.size() && s[i] == '+') ++i;  // from_chars takes no plus sign
    const std::size_t mantissaStart = num.size();
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) { num.push_back(s[i++]); ++digits; }
    const std::size_t intEnd = num.size();
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && IsDigit(s[i])) { num.push_back(s[i++]); ++digits; }
    }
    NumberReading r;
    if (digits == 0) return r;
    long long exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        bool negative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            negative = s[j] == '-';
            exp.push_back(s[j++]);
        }
        std::size_t expDigits = 0;
        while (j < s.size() && IsDigit(s[j])) {
            exponent = std::min(exponent * 10 + (s[j] - '0'), 1000000000LL);
            exp.push_back(s[j++]);
            ++expDigits;
        }
        if (negative) exponent = -exponent;
        if (expDigits > 0) num += exp;
        else exponent = 0;
    }
    double v = 0.0;
    const std::errc ec = std::from_chars(num.data(), num.data() + num.size(), v).ec;
    if (ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: the decimal magnitude tells which.
        // An overflow reads as an infinity of its sign and is flagged; an
        // underflow reads as 0.
        const std::string mantissa = num.substr(mantissaStart);
        const std::size_t firstNonZero = mantissa.find_first_not_of("0.");
        long long magnitude = exponent;
        const std::size_t intLength = intEnd - mantissaStart;
        if (firstNonZero < intLength) magnitude += static_cast<long long>(intLength - firstNonZero) - 1;
        else if (firstNonZero != std::string::npos) magnitude -= static_cast<long long>(firstNonZero - intLength);
        const bool minus = !num.empty() && num[0] == '-';
        if (magnitude >= 0) {
            r.value = minus ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
            r.outOfRange = true;
        } else {
            r.value = minus ? -0.0 : 0.0;
        }
        return r;
    }
    r.value = v;
    return r;
}

double ReadNumberValue(std::string_view text) {
    NumberReading r = ReadNumber(text);
    return r.outOfRange ? 0.0 : r.value;
}

}  // namespace velmora
