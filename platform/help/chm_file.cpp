#include "platform/help/chm_file.h"

#include <chm_lib.h>

#include <QFile>
#include <QFileInfo>

#include "platform/desktop/first_use_library.h"
#include "platform/help/test_seam.h"

namespace velmora {
namespace {

// chmlib is opened when the help is first asked for; only its header's
// declarations are compiled in.
struct ChmLib {
    decltype(&chm_open) open = nullptr;
    decltype(&chm_close) close = nullptr;
    decltype(&chm_resolve_object) resolve_object = nullptr;
    decltype(&chm_retrieve_object) retrieve_object = nullptr;
};

QString& ChmLibraryFile() {
    static QString file = QStringLiteral("libchm.so.1");
    return file;
}

// Null, with the reason in error, when chmlib cannot be loaded.
const ChmLib* LoadChmLib(QString* error = nullptr) {
    static ChmLib chm;
    static QString problem;
    static const bool loaded = [] {
        static QLibrary library(ChmLibraryFile());
        problem = LoadAtFirstUse(library);
        return problem.isEmpty() && ResolveFunction(library, chm.open, "chm_open", problem) &&
               ResolveFunction(library, chm.close, "chm_close", problem) &&
               ResolveFunction(library, chm.resolve_object, "chm_resolve_object", problem) &&
               ResolveFunction(library, chm.retrieve_object, "chm_retrieve_object", problem);
    }();
    if (!loaded && error) *error = problem;
    return loaded ? &chm : nullptr;
}

// For a file that is open, which means that chmlib was loaded.
const ChmLib& Chm() { return *LoadChmLib(); }

// No page or picture of ours comes near this; a larger claim is a damaged file.
constexpr std::uint64_t kMaxObjectSize = 32u * 1024 * 1024;

std::uint32_t Dword(const QByteArray& data, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::uint16_t Word(const QByteArray& data, qsizetype at) {
    const auto* p = reinterpret_cast<const unsigned char*>(data.constData() + at);
    return std::uint16_t(p[0] | p[1] << 8);
}

// The text up to the first NUL (or the end) from a position.
QByteArray CString(const QByteArray& data, qsizetype at) {
    if (at < 0 || at >= data.size()) return {};
    qsizetype end = data.indexOf('\0', at);
    return data.mid(at, (end < 0 ? data.size() : end) - at);
}

}  // namespace

void test_seam::SetChmLibraryFile(const QString& file) {
    ChmLibraryFile() = file.isEmpty() ? QStringLiteral("libchm.so.1") : file;
}

ChmFile::~ChmFile() { Close(); }

bool ChmFile::Open(const QString& path) {
    Close();
    error_.clear();
    // chmlib reads whatever it is given; only ordinary files are offered to it.
    if (!QFileInfo(path).isFile()) return false;
    const ChmLib* chm = LoadChmLib(&error_);
    if (!chm) return false;
    file_ = chm->open(QFile::encodeName(path).constData());
    if (!file_) return false;
    path_ = path;
    ReadSystemEntries();
    ReadTopicMap();
    return true;
}

void ChmFile::Close() {
    if (file_) Chm().close(file_);
    file_ = nullptr;
    path_.clear();
    topics_.clear();
    defaultPage_.clear();
    title_.clear();
}

std::optional<QByteArray> ChmFile::Read(const QString& innerPath) const {
    if (!file_) return std::nullopt;
    chmUnitInfo unit{};
    const QByteArray name = innerPath.toUtf8();
    if (Chm().resolve_object(file_, name.constData(), &unit) != CHM_RESOLVE_SUCCESS)
        return std::nullopt;
    if (unit.length > kMaxObjectSize) return std::nullopt;
    QByteArray data(qsizetype(unit.length), Qt::Uninitialized);
    if (unit.length == 0) return data;
    LONGINT64 got = Chm().retrieve_object(file_, &unit,
                                        reinterpret_cast<unsigned char*>(data.data()), 0,
                                        LONGINT64(unit.length));
    if (got <= 0) return std::nullopt;
    data.truncate(qsizetype(got));
    return data;
}

bool ChmFile::Contains(const QString& innerPath) const {
    if (!file_) return false;
    chmUnitInfo unit{};
    return Chm().resolve_object(file_, innerPath.toUtf8().constData(), &unit) ==
           CHM_RESOLVE_SUCCESS;
}

QString ChmFile::TopicPage(std::uint32_t topic) const {
    auto it = topics_.find(topic);
    return it == topics_.end() ? QString() : it->second;
}

void ChmFile::ReadSystemEntries() {
    // A version, then entries of a code, a length and their data.
    std::optional<QByteArray> system = Read(QStringLiteral("/#SYSTEM"));
    if (!system) return;
    const QByteArray& s = *system;
    qsizetype at = 4;
    while (at + 4 <= s.size()) {
        const std::uint16_t code = Word(s, at);
        const std::uint16_t length = Word(s, at + 2);
        at += 4;
        if (at + length > s.size()) break;
        const QByteArray entry = s.mid(at, length);
        if (code == 2) defaultPage_ = PageInside(QString::fromUtf8(CString(entry, 0)));
        if (code == 3) title_ = QString::fromUtf8(CString(entry, 0));
        at += length;
    }
}

void ChmFile::ReadTopicMap() {
    // The map: a byte count, then pairs of a topic number and the place of
    // its page's name among the file's strings.
    std::optional<QByteArray> map = Read(QStringLiteral("/#IVB"));
    std::optional<QByteArray> strings = Read(QStringLiteral("/#STRINGS"));
    if (!map || !strings || map->size() < 4) return;
    const qsizetype end = std::min<qsizetype>(map->size(), 4 + qsizetype(Dword(*map, 0)));
    for (qsizetype at = 4; at + 8 <= end; at += 8) {
        const std::uint32_t topic = Dword(*map, at);
        const QString target = QString::fromUtf8(CString(*strings, qsizetype(Dword(*map, at + 4))));
        const QString page = PageInside(target);
        if (!page.isEmpty()) topics_.emplace(topic, page);
    }
}

QString ChmFile::PageInside(QString target) const {
    // Compilers write the page's name relative to the project or with the
    // whole path of the folder it was compiled in; the page is the longest
    // tail of that name that the file holds.
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString fragmentless = target.section(QLatin1Char('#'), 0, 0);
    QString tail = fragmentless.startsWith(QLatin1Char('/')) ? fragmentless
                                                             : QLatin1Char('/') + fragmentless;
    while (tail.size() > 1) {
        if (Contains(tail)) return tail;
        const qsizetype next = tail.indexOf(QLatin1Char('/'), 1);
        if (next < 0) break;
        tail = tail.mid(next);
    }
    return QString();
}

}  // namespace velmora
