// Text helpers for Windows-1252 byte strings, the program's single-byte code page.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Leading and trailing blanks (spaces only) removed.
std::string TrimBlanks(std::string_view s);
std::string TrimLeadingBlanks(std::string_view s);

// Upper- and lower-casing of the Windows-1252 letters, accented ones included.
char UpperAnsiChar(char c);
char LowerAnsiChar(char c);
std::string UpperAnsi(std::string_view s);
std::string LowerAnsi(std::string_view s);

// Decimal text of a whole number, no blanks, minus sign in front when negative.
std::string DecimalText(long long v);

// Two digits with a leading zero, for 0..99.
std::string TwoDigits(int v);

}  // namespace velmora
