#include "platform/desktop/xdg_folders.h"

#include <QDir>
#include <QFile>

namespace velmora {

void IgnoreRelativeXdgFolder(const char* variable) {
    const QByteArray value = qgetenv(variable);
    if (!value.isEmpty() && QDir::isRelativePath(QFile::decodeName(value))) qunsetenv(variable);
}

}  // namespace velmora
