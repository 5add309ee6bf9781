#include "platform/rtf/rtf_parser.h"

#include "platform/text/windows1252.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <unordered_map>
#include <utility>

namespace velmora::rtf {
namespace {

// Control words are letters of either case: \B is a word (one the reader does
// not know), not \b.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Printable ASCII that means itself in RTF text.
bool IsPlain(char c) { return c >= 0x20 && c < 0x7F && c != '{' && c != '}' && c != '\\'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

// A font name against a lower-case one, without regard to the case of its ASCII letters.
bool SameName(std::u16string_view name, std::u16string_view lower) {
    if (name.size() != lower.size()) return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char16_t c = name[i] >= u'A' && name[i] <= u'Z' ? char16_t(name[i] + 32) : name[i];
        if (c != lower[i]) return false;
    }
    return true;
}

// Where the text of the current group goes.
enum class Dest : std::uint8_t { Text, Skip, FontTable, ColorTable };

// How the bytes of a font's text are read.
enum class Glyphs : std::uint8_t {
    Letters,    // characters of its code page
    Symbol,     // the Symbol font: Greek letters, arrows, bullets, mathematics
    Wingdings,  // the Wingdings font: pictures and list bullets
    PrivateUse  // another symbol font: its codes stand for themselves, from U+F000
};

constexpr int kUtf8 = 65001;

struct Encoding {
    int codePage = 1252;
    Glyphs glyphs = Glyphs::Letters;
};

// What a \fonttbl entry says about its bytes: \fcharset, \cpg, its name.
struct FontBytes {
    int charset = -1;
    int codePage = 0;
    SymbolFont symbol = SymbolFont::None;
    // OpenSymbol has no codes of its own: it is a Unicode font, whose writers
    // put its characters in Windows-1252 whatever charset they name for it.
    bool windows1252 = false;
};

// Everything a group saves on "{" and restores on "}".
struct State {
    CharFormat chr;
    ParaFormat para;
    Dest dest = Dest::Text;
    bool hidden = false;  // \v
    int uc = 1;           // fallback characters after each \u
};

enum class Op : std::uint8_t {
    Skip,  // opens a destination that is not shown
    Shown,  // a destination whose text is shown, so that \* does not skip it
    FontTable, ColorTable, Red, Green, Blue, DefaultFont, Charset, FontCodePage,
    DocCodePage, AnsiCodePage,
    Par, Cell, Char,
    Bold, Italic, Underline, UnderlineNone, Strike, Super, Sub, NoSuperSub, Hidden, Plain,
    FontSize, Font, Color, Background, Highlight,
    Pard, AlignLeft, AlignCenter, AlignRight, AlignJustify,
    SpaceBefore, SpaceAfter, LeftIndent, RightIndent, FirstIndent,
    Unicode, UnicodeSkip, Bin,
};

struct WordInfo {
    Op op;
    char16_t value = 0;  // the character of Op::Char, the code page of Op::DocCodePage
};

const std::unordered_map<std::string_view, WordInfo>& Words() {
    static const std::unordered_map<std::string_view, WordInfo> words = [] {
        std::unordered_map<std::string_view, WordInfo> w;
        // Document parts that are data, not text: pictures, objects, metadata,
        // field codes, headers and footers, notes, list and style definitions.
        for (std::string_view name :
             {"info", "stylesheet", "pict", "object", "objdata", "header", "headerl", "headerr",
              "headerf", "footer", "footerl", "footerr", "footerf", "fldinst", "datastore",
              "themedata", "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl",
              "colorschememapping", "latentstyles", "pgdsctbl", "revtbl", "filetbl", "footnote",
              "annotation", "atnid", "atnauthor", "atndate", "atnref", "atrfstart", "atrfend",
              "bkmkstart", "bkmkend", "nonshppict", "shp", "shpinst", "shprslt", "do", "template",
              "docvar", "userprops", "xe", "tc", "txe", "pn", "pntxta", "pntxtb", "fontemb",
              "fontfile", "ftnsep", "ftnsepc", "ftncn", "aftnsep", "aftnsepc", "aftncn",
              "private", "title", "subject", "author", "operator", "keywords", "comment",
              "doccomm", "company", "manager", "category", "hlinkbase", "buptim", "creatim",
              "revtim", "printim", "listpicture", "wgrffmtfilter", "passwordhash",
              "protusertbl", "formfield", "datafield", "blipuid", "picprop", "background",
              // list definitions, also where they stand outside the list tables
              "list", "listoverride", "listlevel", "leveltext", "levelnumbers", "listname",
              // what a writer puts in for readers without nested tables
              "nonesttables"})
            w.emplace(name, WordInfo{Op::Skip});
        // Field results, list labels and the row ends of nested tables hold text
        // that is shown; writers may mark them with \* all the same.
        for (std::string_view name :
             {"field", "fldrslt", "listtext", "pntext", "nesttableprops"})
            w.emplace(name, WordInfo{Op::Shown});
        for (std::string_view name : {"par", "row", "nestrow", "page", "sect"})
            w.emplace(name, WordInfo{Op::Par});
        for (std::string_view name : {"cell", "nestcell"}) w.emplace(name, WordInfo{Op::Cell});
        const std::pair<std::string_view, char16_t> chars[] = {
            {"tab", u'\t'},      {"line", 0x2028},    {"emdash", 0x2014},   {"endash", 0x2013},
            {"bullet", 0x2022},  {"lquote", 0x2018},   {"rquote", 0x2019},
            {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003},
            {"enspace", 0x2002}, {"qmspace", 0x2005},  {"zwj", 0x200D},
            {"zwnj", 0x200C},    {"zwbo", 0x200B},     {"ltrmark", 0x200E},
            {"rtlmark", 0x200F}};
        for (const auto& [name, ch] : chars) w.emplace(name, WordInfo{Op::Char, ch});
        const std::pair<std::string_view, char16_t> pages[] = {
            {"ansi", 1252}, {"mac", 10000}, {"pc", 437}, {"pca", 850}};
        for (const auto& [name, cp] : pages) w.emplace(name, WordInfo{Op::DocCodePage, cp});
        for (std::string_view name :
             {"ul", "uld", "uldb", "ulw", "uldash", "uldashd", "uldashdd", "ulth", "ulthd",
              "ulthdash", "ulthdashd", "ulthdashdd", "ulldash", "ulthldash", "ulwave", "ulhwave",
              "ululdbwave"})
            w.emplace(name, WordInfo{Op::Underline});
        const std::pair<std::string_view, Op> ops[] = {
            {"fonttbl", Op::FontTable}, {"colortbl", Op::ColorTable}, {"red", Op::Red},
            {"green", Op::Green},       {"blue", Op::Blue},           {"deff", Op::DefaultFont},
            {"fcharset", Op::Charset},  {"cpg", Op::FontCodePage},    {"ansicpg", Op::AnsiCodePage},
            {"b", Op::Bold},            {"i", Op::Italic},            {"ulnone", Op::UnderlineNone},
            {"strike", Op::Strike},     {"striked", Op::Strike},      {"super", Op::Super},
            {"sub", Op::Sub},           {"nosupersub", Op::NoSuperSub}, {"v", Op::Hidden},
            {"plain", Op::Plain},       {"fs", Op::FontSize},         {"f", Op::Font},
            {"cf", Op::Color},          {"cb", Op::Background},       {"chcbpat", Op::Background},
            {"highlight", Op::Highlight}, {"pard", Op::Pard},         {"ql", Op::AlignLeft},
            {"qc", Op::AlignCenter},    {"qr", Op::AlignRight},       {"qj", Op::AlignJustify},
            {"qd", Op::AlignJustify},   {"sb", Op::SpaceBefore},      {"sa", Op::SpaceAfter},
            {"li", Op::LeftIndent},     {"lin", Op::LeftIndent},      {"ri", Op::RightIndent},
            {"rin", Op::RightIndent},   {"fi", Op::FirstIndent},      {"u", Op::Unicode},
            {"uc", Op::UnicodeSkip},    {"bin", Op::Bin}};
        for (const auto& [name, op] : ops) w.emplace(name, WordInfo{op});
        return w;
    }();
    return words;
}

// Twips beyond 22 inches are taken as 22 inches.
constexpr int kMaxTwips = 31680;

class Parser {
public:
    Parser(std::string_view in, CodePages* codePages) : in_(in), codePages_(codePages) {
        doc_.paragraphs.emplace_back();
    }

    Document Read() {
        // Readers stop where the outermost group closes: what follows it (a
        // second document pasted after the first, a stray word, binary junk)
        // is not part of the document.
        while (pos_ < in_.size() && !ended_) {
            const char c = in_[pos_++];
            switch (c) {
                case '{': OpenGroup(); break;
                case '}': CloseGroup(); break;
                case '\\': Control(); break;
                case '\r':
                case '\n':
                    break;  // line ends in the file are not text
                default: {
                    groupStart_ = false;
                    if (IsPlain(c) && fallback_ == 0 && cells_ == 0 && lead_ == 0 &&
                        utf8Need_ == 0 && !starred_ &&
                        st_.dest == Dest::Text && !st_.hidden &&
                        EncodingOf(st_.chr.font).glyphs == Glyphs::Letters) {
                        TextSpan();
                        break;
                    }
                    const auto b = static_cast<unsigned char>(c);
                    if (b >= 0x20 || c == '\t') Byte(b);
                }
            }
        }
        while (!stack_.empty()) CloseGroup();
        Finish();
        return std::move(doc_);
    }

private:
    void OpenGroup() {
        NotAByte();
        if (starred_) Starred();
        fallback_ = 0;
        groupStart_ = true;
        if (stack_.size() >= std::size_t(kMaxGroupDepth)) {
            ++overflow_;
            return;
        }
        stack_.push_back(st_);
    }

    void CloseGroup() {
        NotAByte();
        starred_ = false;
        groupStart_ = false;
        fallback_ = 0;
        if (overflow_ > 0) {
            --overflow_;
            return;
        }
        if (stack_.empty()) return;  // a "}" before any group opened
        const Dest leaving = st_.dest;
        st_ = stack_.back();
        stack_.pop_back();
        if (stack_.empty()) ended_ = true;
        if (leaving == Dest::FontTable && st_.dest != Dest::FontTable) FinishFont();
        if (leaving == Dest::ColorTable && st_.dest != Dest::ColorTable && rgbSet_) FinishColor();
    }

    void Control() {
        const bool groupStart = std::exchange(groupStart_, false);
        if (pos_ >= in_.size()) return;
        if (IsLetter(in_[pos_])) {
            Word();
            return;
        }
        const char c = in_[pos_++];
        if (c == '\'') {
            int value = 0, digits = 0;
            while (digits < 2 && pos_ < in_.size() && HexValue(in_[pos_]) >= 0) {
                value = value * 16 + HexValue(in_[pos_++]);
                ++digits;
            }
            if (digits == 2) Byte(static_cast<unsigned char>(value));
            return;
        }
        // Escaped braces and backslashes are bytes too: the trail byte of a
        // double-byte character may be one of them.
        if (c == '{' || c == '}' || c == '\\') {
            Byte(static_cast<unsigned char>(c));
            return;
        }
        // \* marks the destination that its group opens: only as the group's
        // first word. Elsewhere (character styles written as \*\cs7 in mid
        // group) it marks nothing, and an unknown word after it is ignored as
        // any other.
        if (c == '*') {
            NotAByte();
            if (groupStart) starred_ = true;
            return;
        }
        NotAByte();
        if (starred_) Starred();
        if (fallback_ > 0) {  // a control symbol counts as one fallback character
            --fallback_;
            return;
        }
        switch (c) {
            case '~': Char(0x00A0); break;
            case '-': Char(0x00AD); break;
            case '_': Char(0x2011); break;
            case '\r':
            case '\n':  // a backslash before a line end is \par
                if (st_.dest == Dest::Text) Paragraph();
                break;
            default: break;  // any other symbol means nothing
        }
    }

    void Word() {
        const std::size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
        const std::string_view name = in_.substr(start, pos_ - start);
        bool negative = false, hasParam = false;
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        long long value = 0;
        constexpr long long kMax = std::numeric_limits<int>::max();
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            hasParam = true;
            if (value <= kMax) value = value * 10 + (in_[pos_] - '0');
            ++pos_;
        }
        value = std::min(value, kMax);
        const int param = int(negative ? -value : value);
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;

        NotAByte();
        const auto& words = Words();
        const auto it = words.find(name);
        // \* asks a reader to skip the group unless it knows the word after it.
        if (std::exchange(starred_, false) && it == words.end()) st_.dest = Dest::Skip;
        const bool bin = it != words.end() && it->second.op == Op::Bin;
        if (bin) SkipBinary(hasParam ? param : 0);  // even as a fallback: its bytes are data
        if (fallback_ > 0) {
            --fallback_;
            return;
        }
        if (it != words.end() && !bin) Apply(it->second, hasParam, param);
    }

    void Apply(WordInfo w, bool hasParam, int param) {
        if (w.op == Op::Skip) {
            st_.dest = Dest::Skip;
            return;
        }
        if (st_.dest == Dest::Skip) return;
        const bool on = !hasParam || param != 0;
        const int p = hasParam ? param : 0;
        CharFormat& c = st_.chr;
        ParaFormat& para = st_.para;
        switch (w.op) {
            case Op::FontTable:
                st_.dest = Dest::FontTable;
                fontNumber_ = -1;
                fontName_.clear();
                fontBytes_ = {};
                break;
            case Op::ColorTable:
                st_.dest = Dest::ColorTable;
                doc_.colors.clear();
                rgb_ = {};
                rgbSet_ = false;
                break;
            case Op::Red:
            case Op::Green:
            case Op::Blue:
                if (st_.dest == Dest::ColorTable) {
                    const auto v = static_cast<std::uint8_t>(Clamp(p, 0, 255));
                    (w.op == Op::Red ? rgb_.red : w.op == Op::Green ? rgb_.green : rgb_.blue) = v;
                    rgbSet_ = true;
                }
                break;
            case Op::DefaultFont:
                doc_.defaultFont = p;
                encodingFont_.reset();
                break;
            case Op::Charset:
                if (st_.dest == Dest::FontTable) fontBytes_.charset = p;
                break;
            case Op::FontCodePage:
                if (st_.dest == Dest::FontTable) fontBytes_.codePage = std::max(p, 0);
                break;
            case Op::DocCodePage:
            case Op::AnsiCodePage:
                if (st_.dest == Dest::Text) {
                    docCodePage_ = w.op == Op::DocCodePage ? int(w.value) : std::max(p, 0);
                    encodingFont_.reset();
                }
                break;
            case Op::Font:
                if (st_.dest == Dest::FontTable) {
                    FinishFont();
                    fontNumber_ = p;
                    fontBytes_ = {};
                } else {
                    c.font = p;
                }
                break;
            case Op::Par:
                if (st_.dest == Dest::Text) Paragraph();
                break;
            case Op::Cell:
                if (st_.dest == Dest::Text) ++cells_;
                break;
            case Op::Char: Char(w.value); break;
            case Op::Bold: c.bold = on; break;
            case Op::Italic: c.italic = on; break;
            case Op::Underline: c.underline = on; break;
            case Op::UnderlineNone: c.underline = false; break;
            case Op::Strike: c.strike = on; break;
            case Op::Super: c.script = Script::Super; break;
            case Op::Sub: c.script = Script::Sub; break;
            case Op::NoSuperSub: c.script = Script::Normal; break;
            case Op::Hidden: st_.hidden = on; break;
            case Op::Plain:
                c = CharFormat{};
                st_.hidden = false;
                break;
            // 1638 points is the largest size word processors offer.
            case Op::FontSize: c.halfPoints = p > 0 ? std::min(p, 3276) : 24; break;
            case Op::Color: c.color = p >= 0 ? p : -1; break;
            case Op::Background: c.background = p >= 0 ? p : -1; break;
            case Op::Highlight: c.background = p > 0 ? p : -1; break;  // \highlight0 is none
            case Op::Pard: para = ParaFormat{}; break;
            case Op::AlignLeft: para.align = Align::Left; break;
            case Op::AlignCenter: para.align = Align::Center; break;
            case Op::AlignRight: para.align = Align::Right; break;
            case Op::AlignJustify: para.align = Align::Justify; break;
            case Op::SpaceBefore: para.spaceBefore = Clamp(p, 0, kMaxTwips); break;
            case Op::SpaceAfter: para.spaceAfter = Clamp(p, 0, kMaxTwips); break;
            case Op::LeftIndent: para.leftIndent = Clamp(p, -kMaxTwips, kMaxTwips); break;
            case Op::RightIndent: para.rightIndent = Clamp(p, -kMaxTwips, kMaxTwips); break;
            case Op::FirstIndent: para.firstIndent = Clamp(p, -kMaxTwips, kMaxTwips); break;
            case Op::Unicode: {
                // Signed 16-bit in the file: -4064 is U+F020.
                const int code = p < 0 ? p + 65536 : p;
                Char(code >= 0 && code <= 0xFFFF ? SymbolCode(char16_t(code)) : char32_t(0xFFFD));
                fallback_ = st_.uc;
                break;
            }
            case Op::UnicodeSkip: st_.uc = Clamp(p, 0, 255); break;
            case Op::Skip:
            case Op::Shown:
            case Op::Bin:
                break;
        }
    }

    // How the bytes of a font's text are read: by its \cpg, or its \fcharset,
    // or else by the document's code page. A number the table lacks is the
    // default font's.
    Encoding EncodingOf(int font) {
        if (encodingFont_ == font) return encoding_;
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

    // A code of the private-use block of symbol fonts, U+F020..U+F0FF, as a
    // writer puts it in \u: the character that the Wingdings font draws there
    // when the text is in it, that the Symbol font draws in any other text,
    // unless the text is in another symbol font, which has glyphs of its own.
    char32_t SymbolCode(char16_t u) {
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
    void Byte(unsigned char b) {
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
    void Utf8Byte(unsigned char b) {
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

    // Anything but a byte ends a character half read.
    void NotAByte() {
        if (lead_ == 0 && utf8Need_ == 0) return;
        lead_ = 0;
        utf8Need_ = 0;
        Put(0xFFFD);
    }

    // A group opened by \* and something other than a known word is skipped.
    void Starred() {
        starred_ = false;
        st_.dest = Dest::Skip;
    }

    Encoding FontTableEncoding() const {
        Encoding e;
        const int fromCharset = fontBytes_.charset >= 0 ? CharsetCodePage(fontBytes_.charset) : 0;
        if (fontBytes_.codePage > 0) e.codePage = fontBytes_.codePage;
        else if (fromCharset > 0 && fromCharset != kSymbolCodePage) e.codePage = fromCharset;
        else e.codePage = docCodePage_;
        return e;
    }

    void Char(char32_t ch) {
        if (fallback_ > 0) {
            --fallback_;
            return;
        }
        if (starred_) Starred();
        PutCode(ch);
    }

    // A character beyond the 16-bit range goes in as a surrogate pair.
    void PutCode(char32_t ch) {
        if (ch <= 0xFFFF) {
            Put(char16_t(ch));
            return;
        }
        Put(char16_t(0xD800 + ((ch - 0x10000) >> 10)));
        Put(char16_t(0xDC00 + ((ch - 0x10000) & 0x3FF)));
    }

    void Put(char16_t ch) {
        if (ch < 0x20 && ch != u'\t') return;
        switch (st_.dest) {
            case Dest::Skip: return;
            case Dest::FontTable:
                if (ch == u';') FinishFont();
                else fontName_ += ch;
                return;
            case Dest::ColorTable:
                if (ch == u';') FinishColor();
                return;
            case Dest::Text: break;
        }
        if (st_.hidden) return;
        // A table row reads as one paragraph, its cells apart by tabs.
        for (; cells_ > 0; --cells_) Append(u'\t');
        Append(ch);
    }

    // Most of a document is plain ASCII text; it is taken a stretch at a time.
    void TextSpan() {
        const std::size_t start = pos_ - 1;
        while (pos_ < in_.size() && IsPlain(in_[pos_])) ++pos_;
        Append(char16_t(in_[start]));
        const std::string_view rest = in_.substr(start + 1, pos_ - start - 1);
        doc_.text.append(rest.begin(), rest.end());
        doc_.runs.back().length += pos_ - start - 1;
    }

    void Append(char16_t ch) {
        // A paragraph takes the paragraph format in force at its last text or its
        // end, so a closing brace after the last text does not undo it.
        rtf::Paragraph& para = doc_.paragraphs.back();
        para.format = st_.para;
        para.mark = st_.chr;
        if (para.runCount == 0 || !(doc_.runs.back().format == st_.chr)) {
            doc_.runs.push_back(Run{st_.chr, doc_.text.size(), 0});
            ++para.runCount;
        }
        doc_.text += ch;
        ++doc_.runs.back().length;
    }

    void Paragraph() {
        cells_ = 0;  // the row's last cell needs no tab after it
        rtf::Paragraph& ended = doc_.paragraphs.back();
        ended.format = st_.para;
        ended.mark = st_.chr;
        rtf::Paragraph next;
        next.format = st_.para;
        next.mark = st_.chr;
        next.firstRun = doc_.runs.size();
        doc_.paragraphs.push_back(std::move(next));
    }

    void FinishFont() {
        const auto first = fontName_.find_first_not_of(u' ');
        if (fontNumber_ >= 0 && first != std::u16string::npos) {
            const auto last = fontName_.find_last_not_of(u' ');
            std::u16string name = fontName_.substr(first, last - first + 1);
            fontBytes_.symbol = SymbolFontOf(name);
            fontBytes_.windows1252 = SameName(name, u"opensymbol");
            doc_.fonts[fontNumber_] = std::move(name);
        }
        if (fontNumber_ >= 0) fonts_[fontNumber_] = fontBytes_;
        encodingFont_.reset();
        fontName_.clear();
    }

    void FinishColor() {
        doc_.colors.push_back(rgbSet_ ? std::optional<Rgb>(rgb_) : std::nullopt);
        rgb_ = {};
        rgbSet_ = false;
    }

    void SkipBinary(int count) {
        pos_ += std::min(std::size_t(std::max(count, 0)), in_.size() - pos_);
    }

    void Finish() {
        NotAByte();
        // The last \par of a document closes its last paragraph; it does not
        // open an empty one.
        auto& paras = doc_.paragraphs;
        if (paras.size() > 1 && paras.back().runCount == 0) paras.pop_back();
        // A surrogate without its partner in the same run (a \u pair cut apart)
        // cannot be shown.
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

    std::string_view in_;
    CodePages* codePages_;
    std::size_t pos_ = 0;
    State st_;
    std::vector<State> stack_;
    int overflow_ = 0;   // groups opened past the depth cap and not yet closed
    int fallback_ = 0;   // \u fallback characters still to drop
    int cells_ = 0;      // table cells ended since the last text of the row
    bool starred_ = false;       // a \* waits for its word
    bool groupStart_ = false;    // nothing yet read in the group just opened
    bool ended_ = false;         // the outermost group has closed
    unsigned char lead_ = 0;     // the first byte of a double-byte character
    int utf8Need_ = 0;           // continuation bytes still due in a UTF-8 sequence
    char32_t utf8Code_ = 0;      // the bits of that sequence so far
    char32_t utf8Least_ = 0;     // the least character that its length may carry
    int docCodePage_ = 1252;     // \ansicpg
    Document doc_;
    int fontNumber_ = -1;
    std::u16string fontName_;
    FontBytes fontBytes_;                  // of the \fonttbl entry being read
    std::map<int, FontBytes> fonts_;       // of each font
    std::optional<int> encodingFont_;      // the font whose encoding_ is known
    Encoding encoding_;
    Rgb rgb_;
    bool rgbSet_ = false;
};

}  // namespace

SymbolFont SymbolFontOf(std::u16string_view name) {
    if (SameName(name, u"symbol")) return SymbolFont::Symbol;
    if (SameName(name, u"wingdings")) return SymbolFont::Wingdings;
    return SymbolFont::None;
}

const std::u16string* Document::FontName(int number) const {
    auto it = fonts.find(number);
    if (it == fonts.end()) it = fonts.find(defaultFont);
    return it == fonts.end() ? nullptr : &it->second;
}

std::optional<Rgb> Document::Color(int index) const {
    if (index < 0 || std::size_t(index) >= colors.size()) return std::nullopt;
    return colors[std::size_t(index)];
}

Document Parse(std::string_view bytes, CodePages* codePages) {
    return Parser(bytes, codePages).Read();
}

}  // namespace velmora::rtf
