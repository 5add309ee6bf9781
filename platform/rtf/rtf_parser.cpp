// The machinery of the format: groups and the state they save, control words
// with their parameters, control symbols, and the table that sends each word
// to the part that acts on it.
#include "platform/rtf/rtf_parser.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <utility>

#include "platform/rtf/rtf_parser_state.h"

namespace velmora::rtf {
namespace internal {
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

const WordTable& Words() {
    static const WordTable words = [] {
        WordTable w;
        AddDestinationWords(w);
        AddFormatWords(w);
        AddCharacterWords(w);
        w.emplace("bin", WordInfo{BinaryWord{}});
        return w;
    }();
    return words;
}

}  // namespace

Document Parser::Read() {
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
                    // Most of a document is plain ASCII text; it is taken a
                    // stretch at a time.
                    const std::size_t start = pos_ - 1;
                    while (pos_ < in_.size() && IsPlain(in_[pos_])) ++pos_;
                    ShowPlain(in_.substr(start, pos_ - start));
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

void Parser::OpenGroup() {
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

void Parser::CloseGroup() {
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
    Leave(leaving);
}

void Parser::Control() {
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

void Parser::Word() {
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
    const bool bin = it != words.end() && std::holds_alternative<BinaryWord>(it->second.word);
    if (bin) SkipBinary(hasParam ? param : 0);  // even as a fallback: its bytes are data
    if (fallback_ > 0) {
        --fallback_;
        return;
    }
    if (it != words.end() && !bin) Apply(it->second, hasParam, param);
}

void Parser::Apply(const WordInfo& w, bool hasParam, int param) {
    // A skipped group stays skipped, whatever words it holds.
    if (st_.dest == Dest::Skip) return;
    const bool on = !hasParam || param != 0;
    const int p = hasParam ? param : 0;
    if (const auto* d = std::get_if<DestinationWord>(&w.word)) Destination(*d, p);
    else if (const auto* f = std::get_if<FormatWord>(&w.word)) Format(*f, on, p);
    else if (const auto* c = std::get_if<CharacterWord>(&w.word)) Character(*c, w.value, p);
}

void Parser::SkipBinary(int count) {
    pos_ += std::min(std::size_t(std::max(count, 0)), in_.size() - pos_);
}

void Parser::Finish() {
    NotAByte();
    DropEmptyLastParagraph();
    MendLoneSurrogates();
}

}  // namespace internal

Document Parse(std::string_view bytes, CodePages* codePages) {
    return internal::Parser(bytes, codePages).Read();
}

}  // namespace velmora::rtf
