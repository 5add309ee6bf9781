#include "platform/widgets/controls.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <cmath>
#include <limits>

#include "platform/widgets/fonts.h"
#include "platform/widgets/image_list.h"

namespace velmora {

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

void SetTextColors(QWidget* w, std::uint32_t fore, std::uint32_t back) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, BgrColor(fore));
    pal.setColor(QPalette::Base, BgrColor(back));
    pal.setColor(QPalette::Window, BgrColor(back));
    pal.setColor(QPalette::WindowText, BgrColor(fore));
    w->setPalette(pal);
}

bool Inside(QWidget* w, QMouseEvent* e) { return w->rect().contains(e->position().toPoint()); }

// The edges of the 3D look: light from the top left.
const QColor kHighlight(255, 255, 255);
const QColor kFace(212, 208, 200);
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(64, 64, 64);
const QColor kBlack(0, 0, 0);

// One-pixel edges: `topLeft` on the top and left, `bottomRight` on the others.
void DrawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(bottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

// A raised button face (pushed: sunken) with its two edges.
void DrawRaised(QPainter& p, const QRect& r, bool pushed) {
    if (pushed) {
        DrawEdge(p, r, kBlack, kBlack);
        DrawEdge(p, r.adjusted(1, 1, -1, -1), kShadow, kShadow);
    } else {
        DrawEdge(p, r, kHighlight, kBlack);
        DrawEdge(p, r.adjusted(1, 1, -1, -1), kFace, kShadow);
    }
}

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

namespace {

// The button that takes no focus whose click is being handled, if any.
QPointer<QWidget>& FocusPassingClick() {
    static QPointer<QWidget> button;
    return button;
}

}  // namespace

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

// ---- Button

Button::Button(QWidget* parent, const QString& caption) : QPushButton(caption, parent) {
    setFont(DefaultLayoutFont());
    setAutoDefault(false);
    // The press leaves the focus where it is; the release takes it.
    setFocusPolicy(Qt::TabFocus);
}

void Button::mouseReleaseEvent(QMouseEvent* e) {
    const bool hit = e->button() == Qt::LeftButton && isDown() && hitButton(e->position().toPoint());
    if (focusOnClick_ && hit) {
        const QPointer<Button> self(this);
        setFocus(Qt::MouseFocusReason);
        if (!self) return;
        // A window that the focus move brought up (a message) took the press
        // away; the user's click still stands.
        if (!isDown()) {
            click();
            return;
        }
    }
    if (!focusOnClick_ && hit) {
        // The click's handlers run inside the release.
        FocusPassingClick() = this;
        QPushButton::mouseReleaseEvent(e);
        FocusPassingClick() = nullptr;
        return;
    }
    QPushButton::mouseReleaseEvent(e);
}

void Button::SetBackColor(std::uint32_t bgr) {
    back_ = bgr;
    graphical_ = true;
    QPalette pal = palette();
    pal.setColor(QPalette::Button, BgrColor(bgr));
    setPalette(pal);
    update();
}

void Button::paintEvent(QPaintEvent* e) {
    if (!graphical_) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QRect r = rect();
    const bool pushed = isDown() || isChecked();
    p.fillRect(r, BgrColor(back_));
    DrawRaised(p, r, pushed);
    // A pushed face shows its caption one pixel down and to the right.
    const QRect inner = r.adjusted(2, 2, -2, -2).translated(pushed ? QPoint(1, 1) : QPoint());
    p.setFont(font());
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
        p.drawText(inner, flags, text());
    } else {
        // Disabled captions are engraved: a light copy below a grey one.
        p.setPen(kHighlight);
        p.drawText(inner.translated(1, 1), flags, text());
        p.setPen(kShadow);
        p.drawText(inner, flags, text());
    }
    if (hasFocus()) {
        p.setPen(QPen(kBlack, 1, Qt::DotLine));
        p.drawRect(r.adjusted(3, 3, -4, -4));
    }
}

// ---- DropDownList

namespace {

constexpr int kArrowWidth = 16;

// The list drops below the field, eight entries high, rather than opening as
// a menu over it.
class DropDownStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

DropDownList::DropDownList(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    auto* style = new DropDownStyle;
    style->setParent(this);
    setStyle(style);
    setMaxVisibleItems(8);
    // A plain list, not the style's menu look, so that it shows the colours.
    setItemDelegate(new QStyledItemDelegate(this));
}

void DropDownList::SetColors(std::uint32_t fore, std::uint32_t back) {
    QPalette pal = palette();
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        pal.setColor(role, BgrColor(fore));
    for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
        pal.setColor(role, BgrColor(back));
    setPalette(pal);
    view()->setPalette(pal);
    if (QWidget* frame = view()->parentWidget()) {
        frame->setPalette(pal);
        frame->setAutoFillBackground(true);
    }
}

QRect DropDownList::ArrowRect() const {
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    return QRect(inner.right() - kArrowWidth + 1, inner.top(), kArrowWidth, inner.height());
}

QRect DropDownList::FieldRect() const {
    const QRect inner = rect().adjusted(2, 2, -2, -2);
    return inner.adjusted(0, 0, -kArrowWidth, 0);
}

void DropDownList::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    // A sunken field.
    DrawEdge(p, r, kShadow, kHighlight);
    DrawEdge(p, r.adjusted(1, 1, -1, -1), kDarkShadow, kFace);
    const QRect field = FieldRect();
    p.fillRect(field, palette().color(QPalette::Base));

    const QRect arrow = ArrowRect();
    p.fillRect(arrow, kFace);
    DrawRaised(p, arrow, isEnabled() && QComboBox::view()->isVisible());
    const QPointF c = QRectF(arrow).center();
    QPolygonF tri;
    tri << QPointF(c.x() - 3.5, c.y() - 1.5) << QPointF(c.x() + 3.5, c.y() - 1.5)
        << QPointF(c.x(), c.y() + 2);
    p.setPen(Qt::NoPen);
    p.setBrush(isEnabled() ? kBlack : kShadow);
    p.drawPolygon(tri);

    const QString caption = currentText();
    if (caption.isEmpty() && !hasFocus()) return;
    QRect textRect = field.adjusted(1, 1, -1, -1);
    p.setFont(font());
    QColor pen = palette().color(QPalette::Text);
    if (hasFocus()) {
        // The chosen entry shows selected while the list has the focus.
        p.fillRect(textRect, palette().color(QPalette::Active, QPalette::Highlight));
        pen = palette().color(QPalette::Active, QPalette::HighlightedText);
    }
    p.setPen(pen);
    p.drawText(textRect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

// ---- Shape and Line

Shape::Shape(QWidget* parent, std::uint32_t fill, std::uint32_t border)
    : QWidget(parent), fill_(BgrColor(fill)), border_(BgrColor(border)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::SetWidthTwips(float twips) {
    // Widths are kept in twips as single-precision values; the screen shows whole pixels.
    int px = static_cast<int>(std::lround(twips / 15.0f));
    resize(std::max(px, 0), height());
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    p.setPen(border_);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2, std::uint32_t bgr, int widthPx)
    : QWidget(parent), color_(BgrColor(bgr)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    int l = Twips(std::min(x1, x2)), t = Twips(std::min(y1, y2));
    int w = std::max(Twips(std::abs(x2 - x1)), widthPx);
    int h = std::max(Twips(std::abs(y2 - y1)), widthPx);
    setGeometry(l, t, w, h);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), color_);
}

// ---- Picture

Picture::Picture(QWidget* parent) : QWidget(parent) {}

void Picture::SetBackColor(std::uint32_t bgr) {
    back_ = BgrColor(bgr);
    hasBack_ = true;
    update();
}

void Picture::SetPicture(const QPixmap& p) {
    picture_ = p;
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (hasBack_) p.fillRect(rect(), back_);
    if (picture_.isNull()) return;
    if (stretch_) p.drawPixmap(rect(), picture_);
    else p.drawPixmap(0, 0, picture_);
}

void Picture::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void Picture::mouseReleaseEvent(QMouseEvent* e) {
    bool click = pressed_ && e->button() == Qt::LeftButton && Inside(this, e);
    pressed_ = false;
    if (click) emit clicked();
}

// ---- Spinner

Spinner::Spinner(QWidget* parent) : QAbstractSlider(parent) {
    setOrientation(Qt::Vertical);
    setFocusPolicy(Qt::TabFocus);
    // A page is one step: the spinners move an hour at a time.
    setPageStep(1);
}

void Spinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = rect();
    const int half = r.height() / 2;
    QRect up(0, 0, r.width(), half), down(0, half, r.width(), r.height() - half);
    for (int i = 0; i < 2; ++i) {
        QRect b = i == 0 ? up : down;
        bool sunken = pressedHalf_ == (i == 0 ? -1 : 1);
        p.fillRect(b, sunken ? QColor(160, 160, 160) : QColor(212, 208, 200));
        p.setPen(sunken ? QColor(96, 96, 96) : QColor(255, 255, 255));
        p.drawLine(b.topLeft(), b.topRight());
        p.drawLine(b.topLeft(), b.bottomLeft());
        p.setPen(QColor(64, 64, 64));
        p.drawLine(b.bottomLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomRight());
        QPolygonF tri;
        qreal cx = b.center().x() + 0.5, cy = b.center().y() + 0.5, s = std::min(b.width(), b.height()) / 4.0 + 0.5;
        if (i == 0) tri << QPointF(cx - s, cy + s / 2) << QPointF(cx + s, cy + s / 2) << QPointF(cx, cy - s / 2);
        else tri << QPointF(cx - s, cy - s / 2) << QPointF(cx + s, cy - s / 2) << QPointF(cx, cy + s / 2);
        p.setPen(Qt::NoPen);
        p.setBrush(isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
        p.drawPolygon(tri);
    }
    if (hasFocus()) {
        p.setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(1, 1, -2, -2));
    }
}

void Spinner::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    pressedHalf_ = e->position().y() < height() / 2.0 ? -1 : 1;
    update();
    setValue(value() + pressedHalf_ * singleStep());
}

void Spinner::mouseReleaseEvent(QMouseEvent*) {
    pressedHalf_ = 0;
    update();
}

void Spinner::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Up: setValue(value() - singleStep()); break;
        case Qt::Key_Down: setValue(value() + singleStep()); break;
        case Qt::Key_PageUp: setValue(value() - pageStep()); break;
        case Qt::Key_PageDown: setValue(value() + pageStep()); break;
        case Qt::Key_Home: setValue(minimum()); break;
        case Qt::Key_End: setValue(maximum()); break;
        default: QAbstractSlider::keyPressEvent(e);
    }
}

void Spinner::wheelEvent(QWheelEvent* e) {
    int delta = e->angleDelta().y();
    if (delta == 0) {
        e->ignore();
        return;
    }
    // Follow the wheel itself, whatever the desktop's scrolling direction.
    if (e->inverted()) delta = -delta;
    // A notch is 120 eighths of a degree; fine-grained wheels add up to one.
    wheelRest_ += delta;
    const int notches = wheelRest_ / 120;
    wheelRest_ -= notches * 120;
    // Away from the user is the upper arrow.
    if (notches != 0) setValue(value() - notches * singleStep());
    e->accept();
}

}  // namespace velmora
