// Lenient reading of numbers typed into the boxes of the main window.
#pragma once

#include <string_view>

namespace velmora {

struct NumberReading {
    double value = 0.0;       // 0 when the text holds no number
    // The digits name a number beyond the range of a double; value is then
    // an infinity of the number's sign.
    bool outOfRange = false;
};

// Blanks, tabs and line feeds are ignored wherever they stand. Then an optional
// sign, digits with an optional full-stop decimal point and an optional
// exponent (E or D) are taken up to the first character that does not fit.
// "&H" and "&O" at the start introduce hexadecimal and octal digits.
NumberReading ReadNumber(std::string_view text);

// The value alone, for callers whose input cannot leave the range of a double
// in practice; an out-of-range text reads as 0.
double ReadNumberValue(std::string_view text);

}  // namespace velmora
