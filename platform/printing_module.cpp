// The printing module: the printer dialog, the printer and the print job. It
// is built as a library of its own and loaded at the first print.
#include "platform/printing_module.h"

#include <QEvent>
#include <QPageRanges>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextEdit>

#include "platform/print_job.h"

namespace velmora {
namespace {

// Keeps a control of the printer dialog switched off: the dialog switches its
// page controls on again whenever it shows or another printer is chosen.
class KeepDisabled : public QObject {
public:
    explicit KeepDisabled(QWidget* control) : QObject(control) {
        control->installEventFilter(this);
        control->setEnabled(false);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::EnabledChange) {
            auto* control = static_cast<QWidget*>(watched);
            if (control->isEnabled()) control->setEnabled(false);
        }
        return false;
    }
};

bool ShowPrinterDialog(QPrinter& printer, QWidget* parent, bool selectionOffered) {
    QPrintDialog dialog(&printer, parent);
    // No page range: the whole text is printed, or the selection. The dialog
    // opens on the range the printer comes preset with.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, selectionOffered);
    // The dialog of this Qt still offers "Pages from" and, for a queue of the
    // print system, a "Pages" field without that option; their controls stay
    // off, and a range that still gets through is not printed as one.
    for (const char* name : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit",
                             "printCurrentPage"})
        if (auto* control = dialog.findChild<QWidget*>(QLatin1String(name)))
            new KeepDisabled(control);
    if (dialog.exec() != QDialog::Accepted) return false;
    if (printer.printRange() == QPrinter::PageRange || printer.printRange() == QPrinter::CurrentPage) {
        printer.setPrintRange(QPrinter::AllPages);
        printer.setPageRanges(QPageRanges());
    }
    return true;
}

bool PrintTextEdit(QPrinter& printer, QTextEdit& box) {
    return PrintDocument(printer, [&box](QPrinter& pages) { box.print(&pages); });
}

PrintOutcome ChooseAndPrint(QTextEdit& box, QWidget* parent, const PrinterChooser& chooser,
                            const std::function<bool()>& boxKept) {
    QPrinter printer;
    const bool selected = box.textCursor().hasSelection();
    printer.setPrintRange(selected ? QPrinter::Selection : QPrinter::AllPages);
    const bool chosen = chooser ? chooser(printer, parent, selected)
                                : ShowPrinterDialog(printer, parent, selected);
    // A cancelled choice prints nothing; so does a window closed meanwhile.
    if (!chosen || !boxKept()) return PrintOutcome::Cancelled;
    if (!printer.isValid()) return PrintOutcome::Failed;
    // The box's own font is sized in pixels of a 96-dpi screen; at the
    // printer's resolution its text would shrink to a speck.
    printer.setResolution(96);
    return PrintTextEdit(printer, box) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

const PrintingModule kModule{&PrintTextEdit, &ChooseAndPrint};

}  // namespace
}  // namespace velmora

extern "C" Q_DECL_EXPORT const velmora::PrintingModule* VelmoraPrintingModule() {
    return &velmora::kModule;
}
