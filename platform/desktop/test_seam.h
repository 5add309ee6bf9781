// Test seam of the desktop room: what a test may put in place of the real
// thing here, and nothing else. The program itself never calls it.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace velmora::test_seam {

using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
// StartProgram hands its program to the starter instead of starting it; an
// empty starter restores the real start.
void SetProgramStarter(ProgramStarter starter);

// The file GIO is opened from at the first look-up of a default application,
// "libgio-2.0.so.0" (found as the dynamic linker finds it) when empty. A file
// that is not there stands in a missing GIO.
void SetGioLibraryFile(const QString& file);

}  // namespace velmora::test_seam
