// How the text becomes characters: bytes and \'hh in the code page of their
// font (\ansicpg, \cpg, \fcharset), double-byte and UTF-8 sequences, the
// symbol fonts' codes, \uN with its fallback, and the words for characters.
#include "platform/rtf/rtf_parser_state.h"

#include <string_view>
#include <utility>

#include "platform/text/windows1252.h"

namespace velmora::rtf {
namespace {

// A font name against a lower-case one, without regard to the case of its ASCII letters.
bool SameName(std::u16string_view name, std::u16string_view lower) {
    if (name.size() != lower.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i] >= u'A' && name[i] <= u'Z' ? char16_t(name[i] + 32) : name[i];
        if (c != lower[i]) return false;
    }
    return true;
}

}  // namespace

SymbolFont SymbolFontOf(std::u16string_view name) {
    if (SameName(name, u"symbol")) return SymbolFont::Symbol;
    if (SameName(name, u"wingdings")) return SymbolFont::Wingdings;
    return SymbolFont::None;
}

namespace internal {

void AddCharacterWords(WordTable& w) {
    const std::pair<std::string_view, char16_t> chars[] = {
        {"tab", u'\t'},      {"line", 0x2028},    {"emdash", 0x2014},   {"endash", 0x2013},
        {"bullet", 0x2022},  {"lquote", 0x2018},   {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
        {"enspace", 0x2002}, {"qmspace", 0x2005},  {"zwj", 0x200D},
        {"zwnj", 0x200C},    {"zwbo", 0x200B},     {"ltrmark", 0x200E},
        {"rtlmark", 0x200F}};
    for (const auto& [name, ch] : chars) w.emplace(name, WordInfo{CharacterWord::Char, ch});
    const std::pair<std::string_view, char16_t> pages[] = {
        {"ansi", 1252}, {"mac", 10000}, {"pc", 437}, {"pca", 850}};
    for (const auto& [name, cp] : pages) w.emplace(name, WordInfo{CharacterWord::DocCodePage, cp});
    w.emplace("ansicpg", WordInfo{CharacterWord::AnsiCodePage});
    w.emplace("u", WordInfo{CharacterWord::Unicode});
    w.emplace("uc", WordInfo{CharacterWord::UnicodeSkip});
}

void Parser::Character(CharacterWord word, char16_t value, int p) {
    switch (word) {
        case CharacterWord::Char: Char(value); break;
        case CharacterWord::DocCodePage:
        case CharacterWord::AnsiCodePage:
            if (st_.dest == Dest::Text) {
                docCodePage_ = word == CharacterWord::DocCodePage ? int(value) : std::max(p, 0);
                encodingFont_.reset();
            }
            break;
        case CharacterWord::Unicode: {
            // Signed 16-bit in the file: -4064 is U+F020.
            const int code = p < 0 ? p + 65536 : p;
            Char(code >= 0 && code <= 0xFFFF ? SymbolCode(char16_t(code)) : char32_t(0xFFFD));
            fallback_ = st_.uc;
            break;
        }
        case CharacterWord::UnicodeSkip: st_.uc = Clamp(p, 0, 255); break;
    }
}

// How the bytes of a font's text are read: by its \cpg, or its \fcharset,
// or else by the document's code page. A number the table lacks is the
// default font's.
Encoding Parser::LearnEncoding(int font) {
    auto it = fonts_.find(font);
    if (it == fonts_.end()) it = fonts_.find(doc_.defaultFont);
    const FontBytes f = it == fonts_.end() ? FontBytes{} : it->second;
    Encoding e;
    const int fromCharset = f.charset >= 0 ? CharsetCodePage(f.charset) : 0;
    if (f.symbol == SymbolFont::Symbol) e.glyphs = Glyphs::Symbol;
    else if (f.symbol == SymbolFont::Wingdings) e.glyphs = Glyphs::Wingdings;
    else if (fromCharset == kSymbolCodePage && !f.windows1252) e.glyphs = Glyphs::PrivateUse;
    e.codePage = f.windows1252       ? 1252
                 : f.codePage > 0    ? f.codePage
                 : fromCharset > 0   ? fromCharset
                                     : docCodePage_;
    encodingFont_ = font;
    encoding_ = e;
    return e;
}

// The names in the font table are read in the code page its entry names; a
// symbol charset there still means letters.
Encoding Parser::FontTableEncoding() const {
    Encoding e;
    const int fromCharset = fontBytes_.charset >= 0 ? CharsetCodePage(fontBytes_.charset) : 0;
    if (fontBytes_.codePage > 0) e.codePage = fontBytes_.codePage;
    else if (fromCharset > 0 && fromCharset != kSymbolCodePage) e.codePage = fromCharset;
    else e.codePage = docCodePage_;
    return e;
}

// What a font's name says of its bytes: the symbol fonts whose codes we read
// as the characters they draw, and OpenSymbol's Windows-1252.
void Parser::NameFontBytes(std::u16string_view name) {
    fontBytes_.symbol = SymbolFontOf(name);
    fontBytes_.windows1252 = SameName(name, u"opensymbol");
}

// A code of the private-use block of symbol fonts, U+F020..U+F0FF, as a
// writer puts it in \u: the character that the Wingdings font draws there
// when the text is in it, that the Symbol font draws in any other text,
// unless the text is in another symbol font, which has glyphs of its own.
char32_t Parser::SymbolCode(char16_t u) {
    if (u < 0xF020 || u > 0xF0FF || st_.dest != Dest::Text) return u;
    const auto code = static_cast<unsigned char>(u - 0xF000);
    switch (EncodingOf(st_.chr.font).glyphs) {
        case Glyphs::PrivateUse: return u;
        case Glyphs::Wingdings: {
            const char32_t mapped = WingdingsToUnicode(code);
            return mapped ? mapped : u;
        }
        case Glyphs::Letters:
        case Glyphs::Symbol: break;
    }
    const char16_t mapped = SymbolToUnicode(code);
    return mapped ? mapped : u;
}

// One byte of text, from the file or a \'hh escape, read in the code page
// of its font; a double-byte character waits for its trail byte.
void Parser::Byte(unsigned char b) {
    if (fallback_ > 0) {
        --fallback_;
        return;
    }
    if (starred_) Starred();
    if (st_.dest == Dest::Skip || st_.dest == Dest::ColorTable) {
        Put(char16_t(b));
        return;
    }
    const Encoding e = st_.dest == Dest::FontTable ? FontTableEncoding()
                                                   : EncodingOf(st_.chr.font);
    if (lead_ != 0) {
        const unsigned char lead = std::exchange(lead_, 0);
        const char16_t ch = codePages_ ? codePages_->Double(e.codePage, lead, b) : 0;
        Put(ch ? ch : char16_t(0xFFFD));
        return;
    }
    if (e.glyphs == Glyphs::Symbol && b >= 0x20) {
        const char16_t mapped = SymbolToUnicode(b);
        Put(mapped ? mapped : char16_t(0xF000 + b));
        return;
    }
    if (e.glyphs == Glyphs::Wingdings && b >= 0x20) {
        const char32_t mapped = WingdingsToUnicode(b);
        PutCode(mapped ? mapped : char32_t(0xF000 + b));
        return;
    }
    if (e.glyphs == Glyphs::PrivateUse && b > 0x20) {  // a blank stays one
        Put(char16_t(0xF000 + b));
        return;
    }
    if (e.codePage == kUtf8) {
        Utf8Byte(b);
        return;
    }
    if (b < 0x80 || !codePages_ || e.codePage == 1252) {
        Put(Windows1252ToUnicode(b));
        return;
    }
    if (IsLeadByte(e.codePage, b)) {
        lead_ = b;
        return;
    }
    const char16_t ch = codePages_->Single(e.codePage, b);
    Put(ch ? ch : Windows1252ToUnicode(b));
}

// A byte of a UTF-8 font's text: sequences of two to four bytes make one
// character; one cut short, too long for its character, or naming no
// character is one replacement character.
void Parser::Utf8Byte(unsigned char b) {
    if (utf8Need_ > 0) {
        if ((b & 0xC0) == 0x80) {
            utf8Code_ = (utf8Code_ << 6) | (b & 0x3F);
            if (--utf8Need_ == 0) {
                const char32_t c = utf8Code_;
                const bool valid = c >= utf8Least_ && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
                PutCode(valid ? c : char32_t(0xFFFD));
            }
            return;
        }
        utf8Need_ = 0;
        Put(0xFFFD);
    }
    if (b < 0x80) {
        Put(char16_t(b));
    } else if (b >= 0xC2 && b <= 0xF4) {
        utf8Need_ = b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        utf8Least_ = utf8Need_ == 1 ? 0x80 : utf8Need_ == 2 ? 0x800 : 0x10000;
        utf8Code_ = b & (0x3F >> utf8Need_);
    } else {
        Put(0xFFFD);
    }
}

// A lead byte or a UTF-8 sequence cut short is one replacement character.
void Parser::EndHalfCharacter() {
    lead_ = 0;
    utf8Need_ = 0;
    Put(0xFFFD);
}

void Parser::Char(char32_t ch) {
    if (fallback_ > 0) {
        --fallback_;
        return;
    }
    if (starred_) Starred();
    PutCode(ch);
}

// A character beyond the 16-bit range goes in as a surrogate pair.
void Parser::PutCode(char32_t ch) {
    if (ch <= 0xFFFF) {
        Put(char16_t(ch));
        return;
    }
    Put(char16_t(0xD800 + ((ch - 0x10000) >> 10)));
    Put(char16_t(0xDC00 + ((ch - 0x10000) & 0x3FF)));
}

// A character goes where its group's text goes; control characters but the
// tab are no text.
void Parser::Put(char16_t ch) {
    if (ch < 0x20 && ch != u'\t') return;
    switch (st_.dest) {
        case Dest::Skip: return;
        case Dest::FontTable: FontTableText(ch); return;
        case Dest::ColorTable: ColorTableText(ch); return;
        case Dest::Text: Show(ch); return;
    }
}

// A surrogate without its partner in the same run (a \u pair cut apart)
// cannot be shown.
void Parser::MendLoneSurrogates() {
    std::u16string& t = doc_.text;
    for (const Run& run : doc_.runs) {
        const std::size_t end = run.start + run.length;
        for (std::size_t i = run.start; i < end; ++i) {
            const char16_t u = t[i];
            if (u >= 0xD800 && u <= 0xDBFF && i + 1 < end && t[i + 1] >= 0xDC00 &&
                t[i + 1] <= 0xDFFF) {
                ++i;
            } else if (u >= 0xD800 && u <= 0xDFFF) {
                t[i] = 0xFFFD;
            }
        }
    }
}

}  // namespace internal
}  // namespace velmora::rtf
