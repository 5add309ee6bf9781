// Starting another program without waiting for it. The program and each
// argument go to it as they are: no shell ever reads them. Tests replace the
// start step so that nothing is started (test_seam.h).
#pragma once

#include <QString>
#include <QStringList>

namespace velmora {

// True when the program was started. An empty program name never starts.
bool StartProgram(const QString& program, const QStringList& arguments = {});

}  // namespace velmora
