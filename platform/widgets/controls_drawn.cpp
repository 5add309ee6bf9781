#include "platform/widgets/controls.h"

#include <QAbstractItemView>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyledItemDelegate>
#include <QWheelEvent>
#include <cmath>

#include "platform/widgets/control_look.h"
#include "platform/widgets/fonts.h"

namespace velmora {

using namespace control_look;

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
