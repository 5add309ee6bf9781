// Printing, from a module of its own that the program loads at its first
// print: showing a window needs neither the toolkit's printing library nor the
// print system's. When the module cannot be loaded, printing says so and
// prints nothing.
#pragma once

#include <QString>

#include "platform/print/printing_module.h"

namespace velmora {

// As PrintingModule::printTextEdit; false also when printing is unavailable.
bool PrintTextEdit(QPrinter& printer, const QTextEdit& box);
// As PrintingModule::chooseAndPrint; done hears Unavailable at once when the
// module cannot be loaded, with the reason in PrintingUnavailableReason().
void ChooseAndPrint(const QTextEdit& box, QWidget* parent, const PrinterChooser& chooser,
                    const std::function<bool()>& boxKept, const PrintDone& done);
QString PrintingUnavailableReason();

}  // namespace velmora
