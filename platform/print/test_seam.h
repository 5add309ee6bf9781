// Test seam of the print room: what a test may put in place of the real thing
// here, and nothing else. The program itself never calls it.
#pragma once

#include <QString>

namespace velmora::test_seam {

// The folder the printing module is loaded from, the program's own by
// default. Tests and benchmarks run from folders of their own and name the
// program's; a folder without the module stands in a missing one.
void SetPrintingModuleFolder(const QString& folder);

}  // namespace velmora::test_seam
