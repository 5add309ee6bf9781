// The desktop's default application for a file, found from the file's content
// type as the desktop itself would open it.
#pragma once

#include <QString>

namespace velmora {

// The executable of the default application for the file at path, or an
// empty text when the desktop knows none (or the file cannot be examined).
QString DefaultProgramForFile(const QString& path);

}  // namespace velmora
