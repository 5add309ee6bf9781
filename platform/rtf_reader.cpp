#include "platform/rtf_reader.h"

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
#include <map>
#include <string_view>
#include <tuple>

#include "platform/ansi.h"
#include "platform/rtf_parser.h"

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
    if (const std::u16string* family = doc.FontName(f.font))
        q.setFontFamilies(QStringList{ToQString(*family)});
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

// Qt lays a paragraph out whole, and one of megabytes would take seconds to
// show; so a long paragraph is shown as blocks of about this many characters,
// broken after a blank (or anywhere once the slack runs out) and marked so that
// the plain text joins them again.
constexpr qsizetype kChunkLength = 8192;
constexpr qsizetype kChunkSlack = 1024;

class Writer {
public:
    explicit Writer(QTextCursor& cursor) : cursor_(cursor) {}

    void StartParagraph(const QTextBlockFormat& block, const QTextCharFormat& mark) {
        if (started_) {
            cursor_.insertBlock(block, mark);
        } else {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(mark);
            started_ = true;
        }
        block_ = block;
        mark_ = mark;
        length_ = 0;
    }

    void Insert(const QString& text, const QTextCharFormat& format) {
        qsizetype from = 0;
        while (from < text.size()) {
            // A break may come after soft and must come by hard.
            const qsizetype soft = from + std::max<qsizetype>(kChunkLength - length_, 0);
            const qsizetype hard =
                from + std::max<qsizetype>(kChunkLength + kChunkSlack - length_, 0);
            qsizetype cut = -1;
            for (qsizetype i = soft; i < std::min(hard, text.size()); ++i)
                if (text[i] == u' ') {
                    cut = i + 1;
                    break;
                }
            if (cut < 0 && hard >= text.size()) {
                cursor_.insertText(text.mid(from), format);
                length_ += text.size() - from;
                return;
            }
            if (cut < 0) {
                cut = hard;
                if (cut - 1 > from && text[cut - 1].isHighSurrogate()) --cut;
            }
            if (cut > from) cursor_.insertText(text.mid(from, cut - from), format);
            cursor_.insertBlock(block_, mark_);
            cursor_.block().setUserState(kContinuedParagraph);
            length_ = 0;
            from = cut;
        }
    }

private:
    QTextCursor& cursor_;
    QTextBlockFormat block_;
    QTextCharFormat mark_;
    qsizetype length_ = 0;
    bool started_ = false;
};

void FillFromRtf(const QByteArray& bytes, Writer& out) {
    std::string_view in(bytes.constData(), std::size_t(bytes.size()));
    if (bytes.startsWith(kUtf8Bom)) in.remove_prefix(std::size_t(kUtf8Bom.size()));
    const rtf::Document doc = rtf::Parse(in);
    Formats formats(doc);
    for (const rtf::Paragraph& para : doc.paragraphs) {
        out.StartParagraph(formats.Of(para.format), formats.Of(para.mark));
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
        out.StartParagraph(block, format);
        out.Insert(QString::fromRawData(text.constData() + from, end - from), format);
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

void ReadRichText(const QByteArray& bytes, QTextDocument& doc) {
    // Viewing needs no undo; without it a large document loads in one pass.
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    QTextCursor cursor(&doc);
    cursor.beginEditBlock();
    Writer out(cursor);
    if (IsRtf(bytes)) FillFromRtf(bytes, out);
    else FillFromPlainText(bytes, out);
    cursor.endEditBlock();
    doc.setUndoRedoEnabled(undo);
}

}  // namespace velmora
