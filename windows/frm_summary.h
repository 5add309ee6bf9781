// The summary viewer: the main window's report of the whole reading in a
// sizable tool window, with a "Print" button.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "platform/print/printing_module.h"
#include "platform/widgets/form.h"

class QPushButton;

namespace velmora {

class RichTextBox;
class Button;

class frmSummary : public Form {
public:
    RichTextBox& RichTextBox1();
    Button& Command1();  // "Print"

    void SetCaption(const QString& caption);
    // Replaces the box's whole content with an RTF document or fragment; the
    // text written is kept, as it was given, until the next write or unload.
    void SetTextRTF(const QByteArray& rtf);
    const QByteArray& TextRTF() const { return rtf_; }

    // Handlers.
    void Command1_Click();
    void Form_Resize();
    // Esc (27) unloads the window; other keys are left as they are.
    void Form_KeyPress(int& KeyAscii);

    // Lets the user choose the printer (platform/printing_module.h).
    using PrinterChooser = velmora::PrinterChooser;
    // Tests put their own chooser in place of the printer dialog; an empty one
    // restores the dialog.
    static void SetPrinterChooser(PrinterChooser chooser);

protected:
    QWidget* CreateWindow() override;
    void Form_Load() override;
    void Form_Destroyed() override;

private:
    // The outer size of the window in twips, frame and title bar included.
    int OuterWidth() const;
    int OuterHeight() const;

    RichTextBox* box_ = nullptr;
    Button* print_ = nullptr;
    QByteArray rtf_;
};

frmSummary& SummaryForm();

}  // namespace velmora
