// The printing module: the printer dialog, the printer and the print job. It
// is built as a library of its own and loaded at the first print.
#include "platform/print/printing_module.h"

#include <QEvent>
#include <QPageRanges>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QWindow>
#include <memory>

#include "platform/print/print_job.h"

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
    // Not a child of the window it prints from: closing that window would
    // delete its children, the dialog among them, while the dialog's own loop
    // (or that of its properties dialog) still runs. It is that window's
    // dialog on the desktop all the same, and opens centred on it.
    QPrintDialog dialog(&printer);
    const QPointer<QWidget> owner = parent ? parent->window() : nullptr;
    if (owner) {
        dialog.winId();  // makes the dialog's own desktop window
        dialog.windowHandle()->setTransientParent(owner->windowHandle());
    }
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
    const int answer = dialog.exec();
    // The keyboard goes back to the window printed from; the desktop would
    // give it to the program's main window.
    if (owner) owner->activateWindow();
    if (answer != QDialog::Accepted) return false;
    if (printer.printRange() == QPrinter::PageRange || printer.printRange() == QPrinter::CurrentPage) {
        printer.setPrintRange(QPrinter::AllPages);
        printer.setPageRanges(QPageRanges());
    }
    return true;
}

// What the printer prints of the box: a copy of its document, or of its
// selection when the printer asks for that, with the box's own font.
std::unique_ptr<QTextDocument> PrintedText(const QTextEdit& box, const QPrinter& printer) {
    const QTextDocument& shown = *box.document();
    if (printer.printRange() != QPrinter::Selection || !box.textCursor().hasSelection())
        return std::unique_ptr<QTextDocument>(shown.clone());
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultFont(shown.defaultFont());
    doc->setDefaultTextOption(shown.defaultTextOption());
    QTextCursor(doc.get()).insertFragment(box.textCursor().selection());
    return doc;
}

bool PrintBox(QPrinter& printer, const QTextEdit& box) {
    return PrintDocument(printer, *PrintedText(box, printer));
}

void ChoosePrinterAndPrint(const QTextEdit& box, QWidget* parent, const PrinterChooser& chooser,
                           const std::function<bool()>& boxKept, const PrintDone& done) {
    auto printer = std::make_unique<QPrinter>();
    const bool selected = box.textCursor().hasSelection();
    printer->setPrintRange(selected ? QPrinter::Selection : QPrinter::AllPages);
    const bool chosen = chooser ? chooser(*printer, parent, selected)
                                : ShowPrinterDialog(*printer, parent, selected);
    // A cancelled choice prints nothing; so does a window closed meanwhile,
    // whose box is not to be touched.
    if (!chosen || !boxKept()) return done(PrintOutcome::Cancelled);
    if (!printer->isValid()) return done(PrintOutcome::Failed);
    // The queue lists the job under the window's caption.
    printer->setDocName(box.window()->windowTitle());
    std::unique_ptr<QTextDocument> doc = PrintedText(box, *printer);
    doc->moveToThread(nullptr);
    PrintInBackground(std::move(printer), std::move(doc), [done](bool printed) {
        done(printed ? PrintOutcome::Printed : PrintOutcome::Failed);
    });
}

const PrintingModule kModule{&PrintBox, &ChoosePrinterAndPrint};

}  // namespace
}  // namespace velmora

extern "C" Q_DECL_EXPORT const velmora::PrintingModule* VelmoraPrintingModule() {
    return &velmora::kModule;
}
