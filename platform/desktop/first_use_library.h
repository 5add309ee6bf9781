// Libraries that only a later action needs (the help file's reader, the
// desktop's default applications, printing) are opened with QLibrary at that
// action's first use, so that start-up never loads them. What is missing is
// named in the action's message.
#pragma once

#include <QLibrary>
#include <QString>

namespace velmora {

// Loads the library with all of its functions bound now, so that a broken
// install fails here with a reason instead of at some later call. An empty
// text when it is loaded, else "<file> cannot be loaded (<why>)".
QString LoadAtFirstUse(QLibrary& library);

// Points fn at the named function of the loaded library. False when it lacks
// it, with "<file> lacks <name>" in problem.
template <class Fn>
bool ResolveFunction(QLibrary& library, Fn*& fn, const char* name, QString& problem) {
    fn = reinterpret_cast<Fn*>(library.resolve(name));
    if (!fn) problem = QStringLiteral("%1 lacks %2").arg(library.fileName(), QLatin1String(name));
    return fn != nullptr;
}

}  // namespace velmora
