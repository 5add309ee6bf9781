// The destinations: the font and colour tables, which are read, the parts of
// a document that are data and skipped, and those whose text is shown
// (fields' results, list labels) even when marked with \*.
#include "platform/rtf/rtf_parser_state.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace velmora::rtf {
namespace internal {

void AddDestinationWords(WordTable& w) {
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
        w.emplace(name, WordInfo{DestinationWord::Skip});
    // Field results, list labels and the row ends of nested tables hold text
    // that is shown; writers may mark them with \* all the same.
    for (std::string_view name : {"field", "fldrslt", "listtext", "pntext", "nesttableprops"})
        w.emplace(name, WordInfo{DestinationWord::Shown});
    using D = DestinationWord;
    const std::pair<std::string_view, DestinationWord> words[] = {
        {"fonttbl", D::FontTable}, {"colortbl", D::ColorTable}, {"red", D::Red},
        {"green", D::Green},       {"blue", D::Blue},           {"deff", D::DefaultFont},
        {"fcharset", D::Charset},  {"cpg", D::FontCodePage}};
    for (const auto& [name, word] : words) w.emplace(name, WordInfo{word});
}

void Parser::Destination(DestinationWord word, int p) {
    switch (word) {
        case DestinationWord::Skip: st_.dest = Dest::Skip; break;
        case DestinationWord::Shown: break;
        case DestinationWord::FontTable:
            st_.dest = Dest::FontTable;
            fontNumber_ = -1;
            fontName_.clear();
            fontBytes_ = {};
            break;
        case DestinationWord::ColorTable:
            st_.dest = Dest::ColorTable;
            doc_.colors.clear();
            rgb_ = {};
            rgbSet_ = false;
            break;
        case DestinationWord::Red:
        case DestinationWord::Green:
        case DestinationWord::Blue:
            if (st_.dest == Dest::ColorTable) {
                const auto v = static_cast<std::uint8_t>(Clamp(p, 0, 255));
                (word == DestinationWord::Red     ? rgb_.red
                 : word == DestinationWord::Green ? rgb_.green
                                                  : rgb_.blue) = v;
                rgbSet_ = true;
            }
            break;
        case DestinationWord::DefaultFont:
            doc_.defaultFont = p;
            encodingFont_.reset();
            break;
        case DestinationWord::Charset:
            if (st_.dest == Dest::FontTable) fontBytes_.charset = p;
            break;
        case DestinationWord::FontCodePage:
            if (st_.dest == Dest::FontTable) fontBytes_.codePage = std::max(p, 0);
            break;
    }
}

// The font table's text is its names, each ended by ";".
void Parser::FontTableText(char16_t ch) {
    if (ch == u';') FinishFont();
    else fontName_ += ch;
}

// Of the colour table's text only the ";" that ends each entry counts.
void Parser::ColorTableText(char16_t ch) {
    if (ch == u';') FinishColor();
}

void Parser::NextFont(int number) {
    FinishFont();
    fontNumber_ = number;
    fontBytes_ = {};
}

void Parser::FinishFont() {
    const auto first = fontName_.find_first_not_of(u' ');
    if (fontNumber_ >= 0 && first != std::u16string::npos) {
        const auto last = fontName_.find_last_not_of(u' ');
        std::u16string name = fontName_.substr(first, last - first + 1);
        NameFontBytes(name);
        doc_.fonts[fontNumber_] = std::move(name);
    }
    if (fontNumber_ >= 0) fonts_[fontNumber_] = fontBytes_;
    encodingFont_.reset();
    fontName_.clear();
}

void Parser::FinishColor() {
    doc_.colors.push_back(rgbSet_ ? std::optional<Rgb>(rgb_) : std::nullopt);
    rgb_ = {};
    rgbSet_ = false;
}

// A table's last entry may lack its ";": the end of the table's group ends
// it (a colour only when it has values).
void Parser::Leave(Dest leaving) {
    if (leaving == Dest::FontTable && st_.dest != Dest::FontTable) FinishFont();
    if (leaving == Dest::ColorTable && st_.dest != Dest::ColorTable && rgbSet_) FinishColor();
}

}  // namespace internal

const std::u16string* Document::FontName(int number) const {
    auto it = fonts.find(number);
    if (it == fonts.end()) it = fonts.find(defaultFont);
    return it == fonts.end() ? nullptr : &it->second;
}

std::optional<Rgb> Document::Color(int index) const {
    if (index < 0 || std::size_t(index) >= colors.size()) return std::nullopt;
    return colors[std::size_t(index)];
}

}  // namespace velmora::rtf
