#include "platform/rtf/code_pages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringDecoder>
#include <optional>

namespace velmora {
namespace {

// The converters' name of a Windows code page number. Windows names most
// "windows-N", a few only "cpN". ICU knows the Macintosh Roman, Greek,
// Cyrillic, Central European and Turkish tables under names of their own;
// for the other Macintosh code pages it has none, and their letters are read
// in the national standard each of them extends (the same kana and kanji,
// hanzi, hangul, Arabic, Hebrew and Thai letters at the same codes), which
// leaves only Apple's few additions (vertical forms, some symbols and
// punctuation) unread.
const char* MacintoshName(int codePage) {
    switch (codePage) {
        case 10000: return "macintosh";
        case 10001: return "Shift_JIS";
        case 10002: return "Big5";
        case 10003: return "EUC-KR";
        case 10004: return "ISO-8859-6";
        case 10005: return "ISO-8859-8";
        case 10006: return "x-mac-greek";
        case 10007: return "x-mac-cyrillic";
        case 10008: return "GB2312";
        case 10021: return "TIS-620";
        case 10029: return "x-mac-centraleurroman";
        case 10081: return "x-mac-turkish";
        default: return nullptr;
    }
}

std::optional<QStringDecoder> DecoderFor(int codePage) {
    QList<QByteArray> names;
    if (const char* mac = MacintoshName(codePage)) names << mac;
    for (const char* form : {"windows-%1", "cp%1"})
        names << QString::fromLatin1(form).arg(codePage).toLatin1();
    for (const QByteArray& name : names) {
        QStringDecoder decoder(name.constData(), QStringConverter::Flag::Stateless);
        if (decoder.isValid()) return decoder;
    }
    return std::nullopt;
}

}  // namespace

char16_t CodePageConverters::Single(int codePage, unsigned char byte) {
    const Table* t = TableOf(codePage, -1);
    return t ? t->chars[byte] : 0;
}

char16_t CodePageConverters::Double(int codePage, unsigned char lead, unsigned char trail) {
    const Table* t = TableOf(codePage, lead);
    return t ? t->chars[trail] : 0;
}

const CodePageConverters::Table* CodePageConverters::TableOf(int codePage, int lead) {
    if (codePage <= 0 || codePage > 0xFFFF || unknown_.count(codePage)) return nullptr;
    const std::int64_t key = std::int64_t(codePage) * 256 + (lead < 0 ? 0 : lead);
    auto it = tables_.find(key);
    if (it != tables_.end()) return &it->second;
    std::optional<QStringDecoder> decoder = DecoderFor(codePage);
    if (!decoder) {
        unknown_.insert(codePage);
        return nullptr;
    }
    Table& t = tables_[key];
    // Each byte or pair on its own, so that one that names nothing cannot
    // move the others. The converters give some code pages' empty codes as
    // U+001A, a control that would vanish from the text; they show as
    // replacement characters like the others.
    for (int b = 0; b < 256; ++b) {
        QByteArray bytes;
        if (lead >= 0) bytes += char(lead);
        bytes += char(b);
        const QString text = decoder->decode(bytes);
        char16_t ch = text.size() == 1 ? char16_t(text[0].unicode()) : char16_t(0xFFFD);
        if (ch == 0x1A && (lead >= 0 || b != 0x1A)) ch = 0xFFFD;
        t.chars[std::size_t(b)] = ch;
    }
    return &t;
}

}  // namespace velmora
