#include "platform/desktop/first_use_library.h"

#include <QDir>
#include <QFileInfo>

namespace velmora {

QString LoadAtFirstUse(QLibrary& library) {
    // Local binding (QLibrary's default) keeps the library's names out of the
    // way of every later lookup.
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (library.load()) return QString();
    const QString file = library.fileName();
    QString why;
    if (QDir::isAbsolutePath(file) && !QFileInfo::exists(file)) {
        // QLibrary goes on to other spellings of the name and reports the
        // last one it tried, a file nobody asked for.
        why = QStringLiteral("there is no such file");
    } else {
        // The linker's reason, without QLibrary's words around it that name
        // the file once more.
        why = library.errorString();
        const QString lead = QStringLiteral("Cannot load library %1: ").arg(file);
        if (why.startsWith(lead)) why.remove(0, lead.size());
        if (why.startsWith(u'(') && why.endsWith(u')')) why = why.mid(1, why.size() - 2);
    }
    return QStringLiteral("%1 cannot be loaded (%2)").arg(file, why);
}

}  // namespace velmora
