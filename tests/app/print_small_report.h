// Prints a small report from the summary viewer as a user does, with a
// chooser in place of the printer dialog.
#pragma once

#include <QtTest>

#include "windows/frm_summary.h"

namespace velmora::testing {

// Shows the viewer with a one-line report and clicks "Print"; the chooser
// answers `accept`. True when the chooser was asked. The viewer stays open.
inline bool PrintSmallReport(bool accept) {
    frmSummary& summary = SummaryForm();
    summary.SetTextRTF("{\\rtf1 A report}");
    summary.Show();
    bool asked = false;
    frmSummary::SetPrinterChooser([&](QPrinter&, QWidget*, bool) {
        asked = true;
        return accept;
    });
    QTest::mouseClick(&summary.Command1(), Qt::LeftButton);
    frmSummary::SetPrinterChooser({});
    return asked;
}

}  // namespace velmora::testing
