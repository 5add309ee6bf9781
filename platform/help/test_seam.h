// Test seam of the help room: what a test may put in place of the real thing
// here, and nothing else. The program itself never calls it.
#pragma once

#include <QString>

namespace velmora::test_seam {

// The file chmlib is opened from at the first help file opened, "libchm.so.1"
// (found as the dynamic linker finds it) when empty. A file that is not there
// stands in a missing reader.
void SetChmLibraryFile(const QString& file);

}  // namespace velmora::test_seam
