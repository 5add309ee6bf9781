#include "platform/text/qstring_bridge.h"

#include "platform/text/windows1252.h"

namespace velmora {

QString FromAnsi(std::string_view bytes) {
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (char c : bytes) out.append(QChar(Windows1252ToUnicode(static_cast<unsigned char>(c))));
    return out;
}

std::string ToAnsi(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        const unsigned char b = UnicodeToWindows1252(qc.unicode());
        // NUL itself is the one character that maps to 0 and is kept.
        out.push_back(b != 0 || qc.unicode() == 0 ? static_cast<char>(b) : '?');
    }
    return out;
}

}  // namespace velmora
