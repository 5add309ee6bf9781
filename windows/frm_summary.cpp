#include "windows/frm_summary.h"

#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

#include "platform/print/printing.h"
#include "platform/rtf/rich_text_box.h"
#include "platform/widgets/controls.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/msgbox.h"

namespace velmora {
namespace {

// The sizes of the handlers are outer sizes. A sizable tool window's frame and
// title bar take 120 x 390 twips (as in the document viewer), so the outer
// size is worked out from the client area whatever the desktop draws around it.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 390;

// Below this outer size the box would get a negative height and the button
// would leave the window; the window is not let shrink past it.
constexpr int kSmallestWidth = 1590;
constexpr int kSmallestHeight = 790;

// Key preview: Esc and Enter reach the window wherever the focus is inside it.
class SummaryWindow : public QWidget {
public:
    explicit SummaryWindow(frmSummary& form)
        : QWidget(OwnerWindow(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                     Qt::WindowCloseButtonHint),
          form_(form) {}

protected:
    void resizeEvent(QResizeEvent*) override { form_.Form_Resize(); }
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::KeyPress && Preview(static_cast<QKeyEvent*>(e));
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (!Preview(e)) QWidget::keyPressEvent(e);
    }

private:
    bool Preview(QKeyEvent* e) {
        switch (e->key()) {
            case Qt::Key_Escape: {
                int key = 27;
                form_.Form_KeyPress(key);
                return true;
            }
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // "Print" is the default button.
                if (!e->isAutoRepeat()) form_.Command1().click();
                return true;
            default:
                return false;
        }
    }

    frmSummary& form_;
};

frmSummary::PrinterChooser& Chooser() {
    static frmSummary::PrinterChooser chooser;
    return chooser;
}

}  // namespace

frmSummary& SummaryForm() { return TheForm<frmSummary>(); }

void frmSummary::SetPrinterChooser(PrinterChooser chooser) { Chooser() = std::move(chooser); }

QWidget* frmSummary::CreateWindow() {
    auto* w = new SummaryWindow(*this);
    w->resize(Twips(9150), Twips(5085));
    w->setMinimumSize(Twips(kSmallestWidth - kFrameWidth), Twips(kSmallestHeight - kFrameHeight));
    box_ = new RichTextBox(w);
    box_->setGeometry(TwipsRect(0, 0, 7215, 4695));
    box_->setFont(LayoutFont("Tahoma", 9));
    print_ = new Button(w, QStringLiteral("Print"));
    PlaceTwips(print_, 7800, 4680, 1215, 320);
    print_->setDefault(true);
    QObject::connect(print_, &QPushButton::clicked, [this] { Command1_Click(); });
    box_->installEventFilter(w);
    print_->installEventFilter(w);
    QWidget::setTabOrder(print_, box_);
    print_->setFocus();
    CentreOnOwner(w);
    return w;
}

int frmSummary::OuterWidth() const {
    return box_ ? box_->parentWidget()->width() * 15 + kFrameWidth : 0;
}

int frmSummary::OuterHeight() const {
    return box_ ? box_->parentWidget()->height() * 15 + kFrameHeight : 0;
}

void frmSummary::Form_Load() {
    const int W = OuterWidth(), H = OuterHeight();
    box_->resize(Twips(std::max(0, W - 120)), Twips(std::max(0, H - 1390)));
    box_->SetBackColor(BgrColor(0xFFFFFF));
}

void frmSummary::Form_Resize() {
    if (!box_) return;
    const int W = OuterWidth(), H = OuterHeight();
    box_->resize(Twips(std::max(0, W - 120)), Twips(std::max(0, H - 790)));
    print_->move(Twips(W - 1590), Twips(H - 750));
}

void frmSummary::Form_KeyPress(int& KeyAscii) {
    if (KeyAscii == 27) Unload();
}

void frmSummary::Form_Destroyed() {
    box_ = nullptr;
    print_ = nullptr;
    rtf_.clear();
}

RichTextBox& frmSummary::RichTextBox1() {
    Load();
    return *box_;
}

Button& frmSummary::Command1() {
    Load();
    return *print_;
}

void frmSummary::SetCaption(const QString& caption) { Window()->setWindowTitle(caption); }

void frmSummary::SetTextRTF(const QByteArray& rtf) {
    Load();
    rtf_ = rtf;
    box_->SetRtf(rtf);
}

void frmSummary::Command1_Click() {
    if (!box_) return;
    // The job goes out while the window stays in use; its answer comes later,
    // also when the window has been closed meanwhile.
    ChooseAndPrint(*box_, Window(), Chooser(), [this] { return box_ != nullptr; },
                   [](PrintOutcome outcome) {
                       switch (outcome) {
                           case PrintOutcome::Printed:
                           case PrintOutcome::Cancelled:
                               return;
                           case PrintOutcome::Failed:
                               MsgBox(QStringLiteral("An error occurred whilst printing"),
                                      MsgIcon::Critical);
                               return;
                           case PrintOutcome::Unavailable:
                               MsgBox(QStringLiteral("Printing is not available: ") +
                                          PrintingUnavailableReason(),
                                      MsgIcon::Critical);
                               return;
                       }
                   });
}

}  // namespace velmora
