#include "platform/instance_lock.h"

#include <QDir>
#include <QStandardPaths>

namespace velmora {

bool InstanceLock::Acquire() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) dir = QDir::tempPath();
    QDir().mkpath(dir);
    lock_ = std::make_unique<QLockFile>(dir + QStringLiteral("/velmora.lock"));
    // Never stale by age: a living holder keeps it however long it runs, and a
    // dead one is recognised by its process id.
    lock_->setStaleLockTime(0);
    return lock_->tryLock(0);
}

}  // namespace velmora
