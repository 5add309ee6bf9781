#include "windows/launch_browser.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "platform/desktop/default_app.h"
#include "platform/widgets/msgbox.h"

namespace velmora {
namespace {

// One line: the two tags in quotes, then carriage return and line feed.
constexpr char kProbeContent[] = "\"<HTML> <\\HTML>\"\r\n";

QString& ProbeFolderSetting() {
    static QString folder;
    return folder;
}

QString ProbeFolder() {
    return ProbeFolderSetting().isEmpty() ? QCoreApplication::applicationDirPath()
                                          : ProbeFolderSetting();
}

// Writes the probe file at path, never through a link and never into a file
// that has other names: the one name is all this program may change. False
// when nothing usable was written; a file of ours that failed is removed.
bool WriteProbe(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        return false;
    }
    const std::size_t size = sizeof kProbeContent - 1;
    bool ok = ::ftruncate(fd, 0) == 0 &&
              ::write(fd, kProbeContent, size) == static_cast<ssize_t>(size);
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(name.constData());
    return ok;
}

// The probe file for one lookup: in the program's folder when it can be
// written there, else in a private folder of its own. Deleted when done.
class Probe {
public:
    Probe() {
        const QString inProgramFolder = QDir(ProbeFolder()).filePath(QLatin1String(kBrowserProbeName));
        if (WriteProbe(inProgramFolder)) {
            path_ = inProgramFolder;
            return;
        }
        // Qt gives an empty temporary folder when the one set does not exist;
        // a folder made from that would land wherever the process runs.
        const QString temporary = QDir::tempPath();
        if (temporary.isEmpty()) return;
        private_ = std::make_unique<QTemporaryDir>(QDir(temporary).filePath(QStringLiteral("velmora-XXXXXX")));
        if (!private_->isValid()) return;
        const QString inPrivate = private_->filePath(QLatin1String(kBrowserProbeName));
        if (WriteProbe(inPrivate)) path_ = inPrivate;
    }
    ~Probe() {
        if (!path_.isEmpty()) QFile::remove(path_);
    }
    const QString& Path() const { return path_; }

private:
    std::unique_ptr<QTemporaryDir> private_;
    QString path_;
};

}  // namespace

void SetBrowserProbeFolder(const QString& folder) { ProbeFolderSetting() = folder; }

void LaunchBrowser(const QString& address, QWidget* /*owner: messages go to the active window*/) {
    // Only blanks count as empty here; the address itself goes on unchanged.
    if (std::all_of(address.begin(), address.end(), [](QChar c) { return c == u' '; })) return;
    Probe probe;
    if (probe.Path().isEmpty()) {
        // No browser was looked for: the lookup needs the file.
        const QString temporary = QDir::tempPath();
        const QString where =
            temporary.isEmpty()
                ? QStringLiteral("%1, and there is no temporary folder").arg(QDir::toNativeSeparators(ProbeFolder()))
                : QStringLiteral("%1 or in %2").arg(QDir::toNativeSeparators(ProbeFolder()),
                                                   QDir::toNativeSeparators(temporary));
        MsgBox(QStringLiteral("The web page was not opened: the temporary file %1 could not be written in %2.")
                   .arg(QLatin1String(kBrowserProbeName), where),
               MsgIcon::Exclamation, QStringLiteral("URL Failed"));
        return;
    }
    const DefaultApplication browser = DefaultApplication::ForFile(probe.Path());
    if (browser.IsNull()) {
        // Without the desktop's look-up no browser can be found; what is
        // missing is named.
        QString text = QStringLiteral("Could not find your Browser");
        if (!browser.Problem().isEmpty()) text += QStringLiteral(": the desktop's look-up ") + browser.Problem();
        MsgBox(text, MsgIcon::Exclamation, QStringLiteral("Browser Not Found"));
    } else if (!browser.Open(address)) {
        MsgBox(QStringLiteral("Web Page Not Opened"), MsgIcon::Exclamation,
               QStringLiteral("URL Failed"));
    }
}

}  // namespace velmora
