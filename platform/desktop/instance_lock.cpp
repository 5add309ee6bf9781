#include "platform/desktop/instance_lock.h"

#include <signal.h>

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>

#include "platform/desktop/xdg_folders.h"

namespace velmora {
namespace {

// Whether the lock at `path` names a process of this machine that still runs.
bool HeldByRunningProcess(const QLockFile& lock, const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink()) return false;
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app) || pid <= 0) return false;
    // Another machine's process cannot be asked after; its lock is taken at its word.
    if (host != QSysInfo::machineHostName()) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

InstanceLock::Result InstanceLock::Acquire() {
    problem_.clear();
    IgnoreRelativeXdgFolder("XDG_RUNTIME_DIR");
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/velmora.lock");
    lock_ = std::make_unique<QLockFile>(path);
    // Never stale by age: a living holder keeps it however long it runs, and a
    // dead one is recognised by its process id.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return Result::Taken;
    // QLockFile reports anything already at that path as a held lock, be it
    // a folder, a file it cannot read or the lock of a process gone.
    QString why;
    switch (lock_->error()) {
        case QLockFile::LockFailedError:
            if (HeldByRunningProcess(*lock_, path)) return Result::HeldByAnother;
            why = QStringLiteral("something that is not the lock of a running Velmora is in its place");
            break;
        case QLockFile::PermissionError: why = QStringLiteral("its folder cannot be written"); break;
        default: why = QStringLiteral("the system refused it"); break;
    }
    lock_.reset();
    problem_ = QStringLiteral("The lock file %1 could not be made: %2. Velmora starts without "
                              "checking for another running copy.")
                   .arg(QDir::toNativeSeparators(path), why);
    return Result::Failed;
}

}  // namespace velmora
