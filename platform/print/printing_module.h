// What the printing module offers the program. The module holds everything
// that needs the toolkit's printing library or the print system's, and the
// program loads it at its first print (platform/printing.h); this header names
// the printer classes without needing either.
#pragma once

#include <functional>

class QPrinter;
class QTextEdit;
class QWidget;

namespace velmora {

// Lets the user choose the printer; false when the choice was cancelled. The
// printer comes preset to print the selection when there is one.
using PrinterChooser = std::function<bool(QPrinter& printer, QWidget* parent, bool selectionOffered)>;

enum class PrintOutcome { Printed, Cancelled, Failed, Unavailable };
// Hears, on the window thread, how a print ended.
using PrintDone = std::function<void(PrintOutcome)>;

struct PrintingModule {
    // The box's text on the printer, its selection alone when the printer asks
    // for it, in pages of the printer's paper with nothing added; returns once
    // the pages are out. False when they did not reach the printer's queue or file.
    bool (*printTextEdit)(QPrinter& printer, const QTextEdit& box);
    // A printer chosen through chooser (the printer dialog when it is empty),
    // then the box's text on it, as a job titled with the box's window's
    // caption, sent while the windows go on working; done hears the outcome.
    // Cancelled also when boxKept says, once the choice is made, that the box
    // has gone with its window. Never Unavailable.
    void (*chooseAndPrint)(const QTextEdit& box, QWidget* parent, const PrinterChooser& chooser,
                           const std::function<bool()>& boxKept, const PrintDone& done);
};

}  // namespace velmora

// The module's one entry point, looked up by this name.
extern "C" const velmora::PrintingModule* VelmoraPrintingModule();
