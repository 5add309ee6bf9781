#include "platform/rtf/rtf_reader.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <array>
#include <optional>
#include <cstdint>
#include <map>
#include <string_view>
#include <tuple>

#include "platform/rtf/code_pages.h"
#include "platform/rtf/rtf_parser.h"
#include "platform/text/qstring_bridge.h"

namespace velmora {
namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF");

QString ToQString(const std::u16string& s) {
    return QString(reinterpret_cast<const QChar*>(s.data()), qsizetype(s.size()));
}

QColor ToQColor(const rtf::Rgb& c) { return QColor(c.red, c.green, c.blue); }

// 15 twips to a pixel, as everywhere in the program's layouts.
double Pixels(int twips) { return twips / 15.0; }

QTextCharFormat ToQt(const rtf::CharFormat& f, const rtf::Document& doc) {
    QTextCharFormat q;
    q.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.italic);
    q.setFontUnderline(f.underline);
    q.setFontStrikeOut(f.strike);
    if (f.script == rtf::Script::Super) q.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (f.script == rtf::Script::Sub) q.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    // The family name as the document gives it; the program's font
    // substitutions map the Windows names onto installed fonts.
    const std::u16string* family = doc.FontName(f.font);
    if (family && rtf::SymbolFontOf(*family) == rtf::SymbolFont::None) q.setFontFamilies(QStringList{ToQString(*family)});
    if (f.halfPoints > 0) q.setFontPointSize(f.halfPoints / 2.0);
    if (auto c = doc.Color(f.color)) q.setForeground(ToQColor(*c));
    if (auto c = doc.Color(f.background)) q.setBackground(ToQColor(*c));
    return q;
}

QTextBlockFormat ToQt(const rtf::ParaFormat& f) {
    QTextBlockFormat q;
    switch (f.align) {
        case rtf::Align::Left: q.setAlignment(Qt::AlignLeft); break;
        case rtf::Align::Center: q.setAlignment(Qt::AlignHCenter); break;
        case rtf::Align::Right: q.setAlignment(Qt::AlignRight); break;
        case rtf::Align::Justify: q.setAlignment(Qt::AlignJustify); break;
    }
    q.setTopMargin(Pixels(f.spaceBefore));
    q.setBottomMargin(Pixels(f.spaceAfter));
    q.setLeftMargin(Pixels(std::max(f.leftIndent, 0)));
    q.setRightMargin(Pixels(std::max(f.rightIndent, 0)));
    q.setTextIndent(Pixels(f.firstIndent));
    return q;
}

struct CharLess {
    static auto Key(const rtf::CharFormat& f) {
        return std::tie(f.bold, f.italic, f.underline, f.strike, f.script, f.font, f.halfPoints,
                        f.color, f.background);
    }
    bool operator()(const rtf::CharFormat& a, const rtf::CharFormat& b) const {
        return Key(a) < Key(b);
    }
};

struct ParaLess {
    static auto Key(const rtf::ParaFormat& f) {
        return std::tie(f.align, f.spaceBefore, f.spaceAfter, f.leftIndent, f.rightIndent,
                        f.firstIndent);
    }
    bool operator()(const rtf::ParaFormat& a, const rtf::ParaFormat& b) const {
        return Key(a) < Key(b);
    }
};

// A document uses few distinct formats; each is turned into Qt's once.
class Formats {
public:
    explicit Formats(const rtf::Document& doc) : doc_(doc) {}
    const QTextCharFormat& Of(const rtf::CharFormat& f) {
        auto it = chars_.find(f);
        if (it == chars_.end()) it = chars_.emplace(f, ToQt(f, doc_)).first;
        return it->second;
    }
    const QTextBlockFormat& Of(const rtf::ParaFormat& f) {
        auto it = blocks_.find(f);
        if (it == blocks_.end()) it = blocks_.emplace(f, ToQt(f)).first;
        return it->second;
    }

private:
    const rtf::Document& doc_;
    std::map<rtf::CharFormat, QTextCharFormat, CharLess> chars_;
    std::map<rtf::ParaFormat, QTextBlockFormat, ParaLess> blocks_;
};

// No block is let grow past these bounds, which no paragraph of a real
// document comes near (the summary report is one paragraph of some 13,000
// characters): a longer paragraph goes on in a further block, broken after a
// blank and marked so that the plain text joins them again. Qt lays out a
// block whole, and a block of millions of lines, or one that could stand
// taller than a few million pixels, would keep it busy for minutes.
constexpr qsizetype kLongestBlock = 32768;
constexpr double kTallestBlock = 2'000'000;  // pixels, at one line to each character
constexpr qsizetype kBreakSlack = 1024;
// Empty lines in one block, as below.
constexpr int kMostEmptyLines = 1000;

// A generous line height for a format: its size, or the document's, at 96 dots
// to the inch with room for the tallest fonts' line spacing.
double LineHeight(const QTextCharFormat& format, double defaultPoints) {
    const double points = format.fontPointSize() > 0 ? format.fontPointSize() : defaultPoints;
    return points * 96.0 / 72.0 * 1.5;
}

// Fills the document a paragraph at a time, one block to a paragraph, except
// that a row of empty paragraphs alike and without spacing is one block of
// empty lines: it looks the same and gives the same text, and a document of
// millions of them lays out in a fraction of the time and memory (Qt keeps a
// layout for each block). Qt gives every empty line of a block the height of
// the block's font, so only paragraphs whose end marks are the same are joined.
class Writer {
public:
    Writer(QTextCursor& cursor, double defaultPoints)
        : cursor_(cursor), defaultPoints_(defaultPoints > 0 ? defaultPoints : 12) {}

    TextHeight Height() const { return height_; }

    void StartParagraph(const QTextBlockFormat& block, const QTextCharFormat& mark, bool empty) {
        const double line = LineHeight(mark, defaultPoints_) +
                            (block.topMargin() + block.bottomMargin()) * 1.5;
        height_.least += line;
        height_.most += line;
        const bool joinable = empty && block.topMargin() == 0 && block.bottomMargin() == 0;
        if (joinable && emptyLines_ > 0 && emptyLines_ < kMostEmptyLines && mark == mark_) {
            cursor_.insertText(QString(QChar::LineSeparator), mark_);
            ++emptyLines_;
            return;
        }
        if (started_) {
            cursor_.insertBlock(block, mark);
        } else {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(mark);
            started_ = true;
        }
        emptyLines_ = joinable ? 1 : 0;
        block_ = block;
        mark_ = mark;
        length_ = 0;
        blockHeight_ = line;
    }

    void Insert(const QString& text, const QTextCharFormat& format) {
        const double line = LineHeight(format, defaultPoints_);
        height_.least += line * double(text.count(QChar::LineSeparator));
        qsizetype from = 0;
        for (;;) {
            qsizetype room = std::min<qsizetype>(
                kLongestBlock - length_, qsizetype((kTallestBlock - blockHeight_) / line));
            if (length_ == 0) room = std::max<qsizetype>(room, 1);  // a fresh block takes one
            if (text.size() - from <= room) break;
            // The cut comes after the last blank before the bound, or at it.
            const qsizetype bound = from + std::max<qsizetype>(room, 0);
            qsizetype cut = bound;
            for (qsizetype i = bound - 1; i >= std::max(from, bound - kBreakSlack); --i)
                if (text[i] == u' ') {
                    cut = i + 1;
                    break;
                }
            if (cut == bound && cut > from && text[cut - 1].isHighSurrogate()) --cut;
            if (cut > from) cursor_.insertText(text.mid(from, cut - from), format);
            height_.most += line * double(cut - from);
            cursor_.insertBlock(block_, mark_);
            cursor_.block().setUserState(kContinuedParagraph);
            length_ = 0;
            blockHeight_ = LineHeight(mark_, defaultPoints_);
            from = cut;
        }
        cursor_.insertText(from == 0 ? text : text.mid(from), format);
        length_ += text.size() - from;
        blockHeight_ += line * double(text.size() - from);
        height_.most += line * double(text.size() - from);
    }

private:
    QTextCursor& cursor_;
    const double defaultPoints_;
    QTextBlockFormat block_;
    QTextCharFormat mark_;
    qsizetype length_ = 0;     // of the current block
    double blockHeight_ = 0;   // of the current block, at one line to each character
    bool started_ = false;
    int emptyLines_ = 0;       // when the block holds empty paragraphs only
    TextHeight height_;
};

void FillFromRtf(const QByteArray& bytes, Writer& out) {
    std::string_view in(bytes.constData(), std::size_t(bytes.size()));
    if (bytes.startsWith(kUtf8Bom)) in.remove_prefix(std::size_t(kUtf8Bom.size()));
    CodePageConverters codePages;
    const rtf::Document doc = rtf::Parse(in, &codePages);
    Formats formats(doc);
    for (const rtf::Paragraph& para : doc.paragraphs) {
        out.StartParagraph(formats.Of(para.format), formats.Of(para.mark), para.runCount == 0);
        for (std::size_t r = para.firstRun; r < para.firstRun + para.runCount; ++r) {
            const rtf::Run& run = doc.runs[r];
            const std::u16string_view text = doc.TextOf(run);
            // The parsed text outlives the call, which copies it into the document.
            out.Insert(QString::fromRawData(reinterpret_cast<const QChar*>(text.data()),
                                            qsizetype(text.size())),
                       formats.Of(run.format));
        }
    }
}

void FillFromPlainText(const QByteArray& bytes, Writer& out) {
    const QString text =
        bytes.startsWith(kUtf8Bom)
            ? QString::fromUtf8(bytes.mid(kUtf8Bom.size()))
            : FromAnsi(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Lines end in CR LF, LF or CR.
    const QTextBlockFormat block;
    const QTextCharFormat format;
    qsizetype from = 0;
    for (;;) {
        qsizetype end = from;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        out.StartParagraph(block, format, end == from);
        if (end > from) out.Insert(QString::fromRawData(text.constData() + from, end - from), format);
        if (end >= text.size()) break;
        const bool crlf = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n';
        from = end + (crlf ? 2 : 1);
    }
}

}  // namespace

bool IsRtf(const QByteArray& bytes) {
    qsizetype i = bytes.startsWith(kUtf8Bom) ? kUtf8Bom.size() : 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t' || bytes[i] == '\r' ||
                                bytes[i] == '\n'))
        ++i;
    return i < bytes.size() && bytes[i] == '{';
}

TextHeight ReadRichText(const QByteArray& bytes, QTextDocument& doc) {
    // Viewing needs no undo; without it a large document loads in one pass.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    Writer out(cursor, doc.defaultFont().pointSizeF());
    if (IsRtf(bytes)) FillFromRtf(bytes, out);
    else FillFromPlainText(bytes, out);
    cursor.endEditBlock();
    doc.setUndoRedoEnabled(undo);
    return out.Height();
}

}  // namespace velmora
