// Character and paragraph formats, and the text they carry: runs of one
// format, paragraphs ended by \par, table rows read as one paragraph.
#include "platform/rtf/rtf_parser_state.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace velmora::rtf::internal {
namespace {

// Twips beyond 22 inches are taken as 22 inches.
constexpr int kMaxTwips = 31680;

}  // namespace

void AddFormatWords(WordTable& w) {
    for (std::string_view name : {"par", "row", "nestrow", "page", "sect"})
        w.emplace(name, WordInfo{FormatWord::Par});
    for (std::string_view name : {"cell", "nestcell"}) w.emplace(name, WordInfo{FormatWord::Cell});
    for (std::string_view name :
         {"ul", "uld", "uldb", "ulw", "uldash", "uldashd", "uldashdd", "ulth", "ulthd",
          "ulthdash", "ulthdashd", "ulthdashdd", "ulldash", "ulthldash", "ulwave", "ulhwave",
          "ululdbwave"})
        w.emplace(name, WordInfo{FormatWord::Underline});
    using F = FormatWord;
    const std::pair<std::string_view, FormatWord> words[] = {
        {"b", F::Bold},           {"i", F::Italic},           {"ulnone", F::UnderlineNone},
        {"strike", F::Strike},    {"striked", F::Strike},     {"super", F::Super},
        {"sub", F::Sub},          {"nosupersub", F::NoSuperSub}, {"v", F::Hidden},
        {"plain", F::Plain},      {"fs", F::FontSize},        {"f", F::Font},
        {"cf", F::Color},         {"cb", F::Background},      {"chcbpat", F::Background},
        {"highlight", F::Highlight}, {"pard", F::Pard},       {"ql", F::AlignLeft},
        {"qc", F::AlignCenter},   {"qr", F::AlignRight},      {"qj", F::AlignJustify},
        {"qd", F::AlignJustify},  {"sb", F::SpaceBefore},     {"sa", F::SpaceAfter},
        {"li", F::LeftIndent},    {"lin", F::LeftIndent},     {"ri", F::RightIndent},
        {"rin", F::RightIndent},  {"fi", F::FirstIndent}};
    for (const auto& [name, word] : words) w.emplace(name, WordInfo{word});
}

void Parser::Format(FormatWord word, bool on, int p) {
    CharFormat& c = st_.chr;
    ParaFormat& para = st_.para;
    switch (word) {
        case FormatWord::Par:
            if (st_.dest == Dest::Text) Paragraph();
            break;
        case FormatWord::Cell:
            if (st_.dest == Dest::Text) ++cells_;
            break;
        case FormatWord::Bold: c.bold = on; break;
        case FormatWord::Italic: c.italic = on; break;
        case FormatWord::Underline: c.underline = on; break;
        case FormatWord::UnderlineNone: c.underline = false; break;
        case FormatWord::Strike: c.strike = on; break;
        case FormatWord::Super: c.script = Script::Super; break;
        case FormatWord::Sub: c.script = Script::Sub; break;
        case FormatWord::NoSuperSub: c.script = Script::Normal; break;
        case FormatWord::Hidden: st_.hidden = on; break;
        case FormatWord::Plain:
            c = CharFormat{};
            st_.hidden = false;
            break;
        // 1638 points is the largest size word processors offer.
        case FormatWord::FontSize: c.halfPoints = p > 0 ? std::min(p, 3276) : 24; break;
        case FormatWord::Font:
            // In the font table \f begins the next entry.
            if (st_.dest == Dest::FontTable) NextFont(p);
            else c.font = p;
            break;
        case FormatWord::Color: c.color = p >= 0 ? p : -1; break;
        case FormatWord::Background: c.background = p >= 0 ? p : -1; break;
        case FormatWord::Highlight: c.background = p > 0 ? p : -1; break;  // \highlight0 is none
        case FormatWord::Pard: para = ParaFormat{}; break;
        case FormatWord::AlignLeft: para.align = Align::Left; break;
        case FormatWord::AlignCenter: para.align = Align::Center; break;
        case FormatWord::AlignRight: para.align = Align::Right; break;
        case FormatWord::AlignJustify: para.align = Align::Justify; break;
        case FormatWord::SpaceBefore: para.spaceBefore = Clamp(p, 0, kMaxTwips); break;
        case FormatWord::SpaceAfter: para.spaceAfter = Clamp(p, 0, kMaxTwips); break;
        case FormatWord::LeftIndent: para.leftIndent = Clamp(p, -kMaxTwips, kMaxTwips); break;
        case FormatWord::RightIndent: para.rightIndent = Clamp(p, -kMaxTwips, kMaxTwips); break;
        case FormatWord::FirstIndent: para.firstIndent = Clamp(p, -kMaxTwips, kMaxTwips); break;
    }
}

// A character of the text, in the group's formats.
void Parser::Show(char16_t ch) {
    if (st_.hidden) return;
    // A table row reads as one paragraph, its cells apart by tabs.
    for (; cells_ > 0; --cells_) Append(u'\t');
    Append(ch);
}

// A stretch of plain ASCII, taken whole: the tokenizer sends one only for
// shown text in a font of letters, with no cell's tab owed.
void Parser::ShowPlain(std::string_view text) {
    Append(char16_t(text.front()));
    const std::string_view rest = text.substr(1);
    doc_.text.append(rest.begin(), rest.end());
    doc_.runs.back().length += rest.size();
}

void Parser::Append(char16_t ch) {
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

void Parser::Paragraph() {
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

// The last \par of a document closes its last paragraph; it does not open an
// empty one.
void Parser::DropEmptyLastParagraph() {
    auto& paras = doc_.paragraphs;
    if (paras.size() > 1 && paras.back().runCount == 0) paras.pop_back();
}

}  // namespace velmora::rtf::internal
