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

// The Unicode character of a Windows-1252 byte. The five unassigned codes of
// 0x80..0x9F stay the C1 control of the same value, as Windows itself does.
char16_t Windows1252ToUnicode(unsigned char b);
// The Windows-1252 byte of a character, or 0 when the code page lacks it.
unsigned char UnicodeToWindows1252(char16_t u);

// Other Windows code pages, as documents from other systems name them. The
// program itself only writes Windows-1252; converting the other code pages'
// bytes is left to the platform's converters, these are the facts around them.

// The code page of a GDI character set (a font's charset number): 0 for the
// default set, which means the document's own code page; kSymbolCodePage for
// the symbol set, whose bytes name glyphs of the font rather than letters.
inline constexpr int kSymbolCodePage = 42;
int CharsetCodePage(int charset);
// Whether a byte opens a two-byte character in a double-byte code page
// (Japanese, Chinese, Korean); always false in the others.
bool IsLeadByte(int codePage, unsigned char b);
bool IsDoubleByteCodePage(int codePage);
// The Unicode character that a code of the Symbol font draws (0x20..0xFE),
// or 0 for a code the font leaves empty.
char16_t SymbolToUnicode(unsigned char code);
// The same for the Wingdings font, whose pictures Unicode took in as symbols
// (many beyond the 16-bit range); 0 for a code with no such character.
char32_t WingdingsToUnicode(unsigned char code);

// Decimal text of a whole number, no blanks, minus sign in front when negative.
std::string DecimalText(long long v);

// Two digits with a leading zero, for 0..99.
std::string TwoDigits(int v);

}  // namespace velmora
