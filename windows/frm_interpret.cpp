#include "windows/frm_interpret.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "platform/rtf/rich_text_box.h"
#include "platform/widgets/fonts.h"

namespace velmora {
namespace {

// Key preview: Esc closes the viewer wherever the focus is inside it.
class ViewerWindow : public QWidget {
public:
    ViewerWindow()
        : QWidget(OwnerWindow(), Qt::Tool | Qt::CustomizeWindowHint |
                                                    Qt::WindowTitleHint |
                                                    Qt::WindowCloseButtonHint) {}
    RichTextBox* box = nullptr;

protected:
    void resizeEvent(QResizeEvent*) override {
        // The box fills the client area, however small the window is made.
        if (box) box->setGeometry(rect());
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            close();
            return true;
        }
        return false;
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Escape) close();
        else QWidget::keyPressEvent(e);
    }
};

}  // namespace

std::uint32_t ViewerBackColor(std::uint8_t mode) {
    switch (mode) {
        case 1: return 0xC00000;
        case 3: return 0xFFFFFF;
        default: return 0x408000;
    }
}

frmInterpret& InterpretForm() { return TheForm<frmInterpret>(); }

QWidget* frmInterpret::CreateWindow() {
    auto* w = new ViewerWindow;
    w->resize(Twips(9150), Twips(5085));
    box_ = new RichTextBox(w);
    box_->setGeometry(TwipsRect(0, 0, 8175, 4935));
    box_->setFont(LayoutFont("Tahoma", 9.75));
    box_->installEventFilter(w);
    w->box = box_;
    CentreOnOwner(w);
    return w;
}

void frmInterpret::Form_Load() {
    box_->setGeometry(Window()->rect());
    box_->SetBackColor(BgrColor(ViewerBackColor(iMode)));
}

RichTextBox& frmInterpret::RichTextBox1() {
    Load();
    return *box_;
}

void frmInterpret::SetCaption(const QString& caption) { Window()->setWindowTitle(caption); }

}  // namespace velmora
