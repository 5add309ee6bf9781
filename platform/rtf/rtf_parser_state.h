// The parser behind rtf::Parse, private to this folder. Its parts share one
// object, so that the state of the group being read, the document being built
// and what the tables said of each font are in one place; each part is a file:
//   rtf_parser.cpp        groups, control words and symbols, the word table
//   rtf_formatting.cpp    character and paragraph formats, runs and paragraphs
//   rtf_destinations.cpp  the font and colour tables, what is skipped or shown
//   rtf_characters.cpp    how bytes, \'hh and \uN become characters
// Plain C++ with no Qt, as the parser's interface.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/rtf/rtf_parser.h"

namespace velmora::rtf::internal {

inline int Clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }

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

// The control words the parser knows, by the part that acts on them.
enum class DestinationWord : std::uint8_t {
    Skip,   // opens a destination that is not shown
    Shown,  // a destination whose text is shown, so that \* does not skip it
    FontTable, ColorTable, Red, Green, Blue, DefaultFont, Charset, FontCodePage,
};
enum class FormatWord : std::uint8_t {
    Par, Cell,
    Bold, Italic, Underline, UnderlineNone, Strike, Super, Sub, NoSuperSub, Hidden, Plain,
    FontSize, Font, Color, Background, Highlight,
    Pard, AlignLeft, AlignCenter, AlignRight, AlignJustify,
    SpaceBefore, SpaceAfter, LeftIndent, RightIndent, FirstIndent,
};
enum class CharacterWord : std::uint8_t { Char, DocCodePage, AnsiCodePage, Unicode, UnicodeSkip };
// \bin, whose bytes the tokenizer passes over as data.
struct BinaryWord {};

struct WordInfo {
    std::variant<DestinationWord, FormatWord, CharacterWord, BinaryWord> word;
    char16_t value = 0;  // the character of a word such as \emdash, the code page of \ansi or \mac
};
using WordTable = std::unordered_map<std::string_view, WordInfo>;

// Each part enters the words it acts on.
void AddDestinationWords(WordTable& words);
void AddFormatWords(WordTable& words);
void AddCharacterWords(WordTable& words);

class Parser {
public:
    Parser(std::string_view in, CodePages* codePages) : in_(in), codePages_(codePages) {
        doc_.paragraphs.emplace_back();
    }

    Document Read();

private:
    // Each part's members are defined in its file. Those declared inline are
    // called in that file alone, so that the compiler folds them into their
    // callers as it would a file's own helpers; a call from another part
    // does not link.

    // rtf_parser.cpp
    inline void OpenGroup();
    inline void CloseGroup();
    inline void Control();
    inline void Word();
    inline void Apply(const WordInfo& w, bool hasParam, int param);
    inline void SkipBinary(int count);
    inline void Finish();
    // A group opened by \* and something other than a known word is skipped.
    void Starred() {
        starred_ = false;
        st_.dest = Dest::Skip;
    }

    // rtf_formatting.cpp
    void Format(FormatWord word, bool on, int p);
    void Show(char16_t ch);
    void ShowPlain(std::string_view text);
    void Paragraph();
    void DropEmptyLastParagraph();
    inline void Append(char16_t ch);

    // rtf_destinations.cpp
    void Destination(DestinationWord word, int p);
    void FontTableText(char16_t ch);
    void ColorTableText(char16_t ch);
    void NextFont(int number);
    void Leave(Dest leaving);
    inline void FinishFont();
    inline void FinishColor();

    // rtf_characters.cpp
    void Character(CharacterWord word, char16_t value, int p);
    void Byte(unsigned char b);
    void Char(char32_t ch);
    // Asked for each stretch of text; the answer is kept until a table or a
    // code page changes it.
    Encoding EncodingOf(int font) { return encodingFont_ == font ? encoding_ : LearnEncoding(font); }
    Encoding LearnEncoding(int font);
    void NameFontBytes(std::u16string_view name);
    // Anything but a byte ends a character half read.
    void NotAByte() {
        if (lead_ != 0 || utf8Need_ != 0) EndHalfCharacter();
    }
    void EndHalfCharacter();
    void MendLoneSurrogates();
    inline Encoding FontTableEncoding() const;
    inline char32_t SymbolCode(char16_t u);
    inline void Utf8Byte(unsigned char b);
    inline void PutCode(char32_t ch);
    inline void Put(char16_t ch);

    // The input and the groups.
    std::string_view in_;
    std::size_t pos_ = 0;
    State st_;
    std::vector<State> stack_;
    int overflow_ = 0;           // groups opened past the depth cap and not yet closed
    bool starred_ = false;       // a \* waits for its word
    bool groupStart_ = false;    // nothing yet read in the group just opened
    bool ended_ = false;         // the outermost group has closed

    // The document, its runs and paragraphs.
    Document doc_;
    int cells_ = 0;  // table cells ended since the last text of the row

    // The tables' entry being read.
    int fontNumber_ = -1;
    std::u16string fontName_;
    FontBytes fontBytes_;
    Rgb rgb_;
    bool rgbSet_ = false;

    // How the bytes become characters.
    CodePages* codePages_;
    int fallback_ = 0;                 // \u fallback characters still to drop
    unsigned char lead_ = 0;           // the first byte of a double-byte character
    int utf8Need_ = 0;                 // continuation bytes still due in a UTF-8 sequence
    char32_t utf8Code_ = 0;            // the bits of that sequence so far
    char32_t utf8Least_ = 0;           // the least character that its length may carry
    int docCodePage_ = 1252;           // \ansicpg
    std::map<int, FontBytes> fonts_;   // what the table said of each font's bytes
    std::optional<int> encodingFont_;  // the font whose encoding_ is known
    Encoding encoding_;
};

}  // namespace velmora::rtf::internal
