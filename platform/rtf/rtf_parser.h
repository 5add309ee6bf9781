// The core of our RTF reader: bytes in, paragraphs of formatted runs out.
// Plain C++ with no Qt, so that it can be fuzzed and tested on its own; the
// QTextDocument is built from its result in rtf_reader.
//
// It reads what word processors write and never fails: unknown control words
// and symbols are ignored, destinations it does not show are skipped, an
// unclosed group ends with the input, and whatever follows the close of the
// outermost group is not part of the document. Time and memory grow linearly
// with the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::rtf {

enum class Align : std::uint8_t { Left, Center, Right, Justify };
enum class Script : std::uint8_t { Normal, Super, Sub };

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    Script script = Script::Normal;
    int font = -1;        // a font number of \fonttbl; -1 is the document's default font
    int halfPoints = 0;   // \fs; 0 leaves the size to the box's own font
    int color = -1;       // \cf, an index into the colour table; -1 is the box's text colour
    int background = -1;  // \cb or \highlight; -1 is none
    bool operator==(const CharFormat&) const = default;
};

// Distances in twips.
struct ParaFormat {
    Align align = Align::Left;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstIndent = 0;
    bool operator==(const ParaFormat&) const = default;
};

// A stretch of Document::text in one format.
struct Run {
    CharFormat format;
    std::size_t start = 0;
    std::size_t length = 0;
};

struct Paragraph {
    ParaFormat format;
    CharFormat mark;  // the format of its end mark, which sizes an empty line
    std::size_t firstRun = 0;
    std::size_t runCount = 0;
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

struct Document {
    // The text of all paragraphs end to end, in UTF-16: U+2028 for \line,
    // U+0009 for \tab. Kept whole so that a large file costs few allocations.
    std::u16string text;
    std::vector<Run> runs;
    std::vector<Paragraph> paragraphs;         // at least one
    std::map<int, std::u16string> fonts;       // \fonttbl: font number to family name
    std::vector<std::optional<Rgb>> colors;    // \colortbl; an empty entry is "auto"
    int defaultFont = -1;                      // \deff

    // The family of a run's font; the default font stands in for a number that
    // the table lacks. Null when neither is known.
    const std::u16string* FontName(int number) const;
    // The colour of a table index; none for "auto" or an index past the table.
    std::optional<Rgb> Color(int index) const;
    std::u16string_view TextOf(const Run& run) const {
        return std::u16string_view(text).substr(run.start, run.length);
    }
};

// The symbol fonts whose codes are read as the Unicode characters they draw,
// so that their text is shown in the surrounding font: Symbol (Greek letters,
// arrows, mathematics, bullets) and Wingdings (pictures, list bullets).
enum class SymbolFont : std::uint8_t { None, Symbol, Wingdings };
SymbolFont SymbolFontOf(std::u16string_view name);

// The characters of the code pages other than Windows-1252 that a document
// names (\ansicpg, \cpg, \fcharset); the caller has the converters. Each gives
// 0 for a code page it does not know, which is then read as Windows-1252.
// UTF-8 (65001) is read by the parser itself.
class CodePages {
public:
    virtual ~CodePages() = default;
    // A byte of a single-byte code page, or one that is not a lead byte.
    virtual char16_t Single(int codePage, unsigned char byte) = 0;
    // A lead and a trail byte of a double-byte code page; U+FFFD for a pair
    // that names no character.
    virtual char16_t Double(int codePage, unsigned char lead, unsigned char trail) = 0;
};

// Reads RTF, with or without the {\rtf header (a fragment such as the summary
// report is one bare group). Without code pages the bytes of code pages other
// than UTF-8 are read as Windows-1252.
Document Parse(std::string_view bytes, CodePages* codePages = nullptr);

// Groups nested deeper than this are read as if they belonged to the group around them.
inline constexpr int kMaxGroupDepth = 1000;

}  // namespace velmora::rtf
