#include "platform/print/printing.h"

#include <QCoreApplication>

#include "platform/desktop/first_use_library.h"
#include "platform/print/test_seam.h"

namespace velmora {
namespace {

QString& ModuleFolder() {
    static QString folder;
    return folder;
}

QString& UnavailableReason() {
    static QString reason;
    return reason;
}

// Loaded once, at the first print; null when the module cannot be had.
const PrintingModule* Module() {
    static const PrintingModule* module = [] {
        const QString folder =
            ModuleFolder().isEmpty() ? QCoreApplication::applicationDirPath() : ModuleFolder();
        static QLibrary library(folder + QStringLiteral("/velmora-printing.so"));
        decltype(&VelmoraPrintingModule) entry = nullptr;
        QString& problem = UnavailableReason();
        problem = LoadAtFirstUse(library);
        return problem.isEmpty() && ResolveFunction(library, entry, "VelmoraPrintingModule", problem)
                   ? entry()
                   : nullptr;
    }();
    return module;
}

}  // namespace

void test_seam::SetPrintingModuleFolder(const QString& folder) { ModuleFolder() = folder; }

QString PrintingUnavailableReason() {
    Module();
    return UnavailableReason();
}

bool PrintTextEdit(QPrinter& printer, const QTextEdit& box) {
    const PrintingModule* module = Module();
    return module && module->printTextEdit(printer, box);
}

void ChooseAndPrint(const QTextEdit& box, QWidget* parent, const PrinterChooser& chooser,
                    const std::function<bool()>& boxKept, const PrintDone& done) {
    if (const PrintingModule* module = Module())
        module->chooseAndPrint(box, parent, chooser, boxKept, done);
    else
        done(PrintOutcome::Unavailable);
}

}  // namespace velmora
