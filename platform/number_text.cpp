#include "platform/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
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

    // Collect the longest prefix of the decimal form, in C syntax for strtod.
    std::string num;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) num.push_back(s[i++]);
    std::size_t digits = 0;
    while (i < s.size() && IsDigit(s[i])) { num.push_back(s[i++]); ++digits; }
    if (i < s.size() && s[i] == '.') {
        num.push_back(s[i++]);
        while (i < s.size() && IsDigit(s[i])) { num.push_back(s[i++]); ++digits; }
    }
    NumberReading r;
    if (digits == 0) return r;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exp = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) exp.push_back(s[j++]);
        std::size_t expDigits = 0;
        while (j < s.size() && IsDigit(s[j])) { exp.push_back(s[j++]); ++expDigits; }
        if (expDigits > 0) num += exp;
    }
    errno = 0;
    double v = std::strtod(num.c_str(), nullptr);
    // An overflow reads as an infinity of its sign and is flagged; an
    // underflow reads as the nearest representable value, 0 if need be.
    r.value = v;
    r.outOfRange = errno == ERANGE && std::isinf(v);
    return r;
}

double ReadNumberValue(std::string_view text) {
    NumberReading r = ReadNumber(text);
    return r.outOfRange ? 0.0 : r.value;
}

}  // namespace velmora
