#include "platform/widgets/controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <limits>

#include "platform/widgets/control_look.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/image_list.h"

namespace velmora {

using namespace control_look;

QCursor HandCursor() {
    static const QCursor cursor = [] {
        const QPixmap p = QPixmap::fromImage(RawPicture(QStringLiteral(":/art/hand.rgba"), 32, 32));
        if (p.isNull()) return QCursor(Qt::PointingHandCursor);
        return QCursor(p, 9, 1);
    }();
    return cursor;
}

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(TwipsRect(left, top, width, height));
}

namespace {

// The text box that had the focus when its window was deactivated.
constexpr const char* kFocusAtDeactivation = "velmoraFocusAtDeactivation";

}  // namespace

// ---- Label

Label::Label(QWidget* parent, const QString& caption) : QLabel(caption, parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setFont(DefaultLayoutFont());
    setTextFormat(Qt::PlainText);
}

void Label::SetForeColor(std::uint32_t bgr) {
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, BgrColor(bgr));
    setPalette(pal);
}

void Label::SetAutoSize(bool on, bool wrap) {
    autoSize_ = on;
    autoWrap_ = wrap;
    Fit();
}

void Label::SetCaption(const QString& text) {
    QLabel::setText(text);
    Fit();
}

void Label::Fit() {
    if (!autoSize_) return;
    QFontMetrics fm(font());
    QRect r = geometry();
    if (autoWrap_) {
        QRect b = fm.boundingRect(QRect(0, 0, r.width(), 10000), Qt::TextWordWrap, text());
        resize(r.width(), b.height());
    } else {
        QSize s = fm.size(0, text());
        resize(s.width(), s.height());
    }
}

void Label::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    QLabel::mousePressEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    bool click = pressed_ && e->button() == Qt::LeftButton && Inside(this, e);
    pressed_ = false;
    QLabel::mouseReleaseEvent(e);
    if (click) emit clicked();
}

Label* MakeLabel(QWidget* parent, const QString& caption, int l, int t, int w, int h,
                   const QFont& font, std::uint32_t colour, Qt::Alignment align) {
    auto* label = new Label(parent, caption);
    PlaceTwips(label, l, t, w, h);
    label->setFont(font);
    label->SetForeColor(colour);
    label->setAlignment(align | Qt::AlignTop);
    return label;
}


// ---- TextBox

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setFont(DefaultLayoutFont());
    // The boxes take text of any length (a line edit's own limit is 32767).
    setMaxLength(std::numeric_limits<int>::max());
}

void TextBox::SetColors(std::uint32_t fore, std::uint32_t back) {
    SetTextColors(this, fore, back);
}

void TextBox::SelectLeading(int n) {
    int len = static_cast<int>(text().size());
    setSelection(0, std::min(n, len));
}

void TextBox::TakeFocus() {
    QPointer<QWidget>& click = FocusPassingClick();
    if (click && click->window() == window() && hasFocus()) {
        click = nullptr;
        emit gotFocus();
        return;
    }
    setFocus();
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QLineEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::LeftButton && Inside(this, e)) emit clicked();
}

void TextBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    QWidget* w = window();
    const bool hadIt = w->property(kFocusAtDeactivation).value<void*>() == this;
    w->setProperty(kFocusAtDeactivation, QVariant());
    if (e->reason() == Qt::PopupFocusReason) return;
    // Back from another window: a move only if the program put the focus
    // here meanwhile.
    if (e->reason() == Qt::ActiveWindowFocusReason && hadIt) return;
    emit gotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    if (e->reason() == Qt::ActiveWindowFocusReason) {
        window()->setProperty(kFocusAtDeactivation, QVariant::fromValue(static_cast<void*>(this)));
        return;
    }
    if (e->reason() == Qt::PopupFocusReason) return;
    emit lostFocus();
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    // Only keys that type a character count as key presses.
    bool typed = !e->text().isEmpty() || e->key() == Qt::Key_Backspace;
    QLineEdit::keyPressEvent(e);
    if (typed) emit keyPressed(e->key());
}

// ---- MultiText

MultiText::MultiText(QWidget* parent) : QLabel(parent) {
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::ClickFocus);
    setAutoFillBackground(true);
    // A pixel at the sides only: the foods take every line of their box.
    setContentsMargins(1, 0, 1, 0);
    setFont(DefaultLayoutFont());
}

void MultiText::SetColors(std::uint32_t fore, std::uint32_t back) {
    SetTextColors(this, fore, back);
}

}  // namespace velmora
