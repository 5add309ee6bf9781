// The standard controls of the windows, in the shape the window code expects:
// transparent labels, text boxes that report clicks and focus, buttons drawn in
// their background colour, filled shapes and lines, picture boxes, and the
// small vertical spinners.
#pragma once

#include <QAbstractSlider>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <cstdint>

namespace velmora {

// The 32 x 32 pointing hand shown over clickable results.
QCursor HandCursor();

// Places a control at a twips rectangle of its parent.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);

// A label with a transparent background; text wraps at word boundaries and
// what does not fit is cut off. Clicks are reported.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent, const QString& caption = QString());
    void SetForeColor(std::uint32_t bgr);
    // Grows or shrinks to its text, keeping its left edge (and its width when
    // it wraps).
    void SetAutoSize(bool on, bool wrap);
    void SetCaption(const QString& text);
    QString Caption() const { return text(); }
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void Fit();
    bool pressed_ = false;
    bool autoSize_ = false;
    bool autoWrap_ = false;
};

// A label at a twips rectangle with its font, colour (&HBBGGRR) and alignment.
Label* MakeLabel(QWidget* parent, const QString& caption, int left, int top, int width,
                   int height, const QFont& font, std::uint32_t colour,
                   Qt::Alignment align = Qt::AlignLeft);

// A single-line text box without a length limit that reports clicks and focus
// changes. Only focus moves inside the program are reported: the focus going to
// another program (or one of this program's own windows) and coming back, or
// a context menu opening and closing, is none. A box that receives the focus
// while its window is inactive (the program moved it there behind a message)
// reports it when the window becomes active.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);
    void SetColors(std::uint32_t foreBgr, std::uint32_t backBgr);
    // Locked boxes show their text but take no typing.
    void SetLocked(bool locked) { setReadOnly(locked); }
    // Selects the first n characters, fewer when the text is shorter.
    void SelectLeading(int n);
    // The program puts the focus here. A click on a button that takes no
    // focus (SetFocusOnClick) passes the focus through that button all the
    // same: a box that kept it meanwhile receives it again, once per click.
    void TakeFocus();
signals:
    void clicked();
    void gotFocus();
    void lostFocus();
    void keyPressed(int key);

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// A locked multi-line text box: wrapped text on its background colour that
// can be selected but not typed into.
class MultiText : public QLabel {
    Q_OBJECT
public:
    explicit MultiText(QWidget* parent);
    void SetColors(std::uint32_t foreBgr, std::uint32_t backBgr);
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
};

// A command button. Given a background colour it becomes a graphical button,
// drawn flat in exactly that colour within a raised border; otherwise the
// widget style draws it. A click takes the focus as the button is released,
// not as it is pressed: what the focus move sets off (a box's leave handler and
// its message) then comes before the click instead of swallowing its release.
// A button whose own handler puts the focus elsewhere can take none; its
// click still counts as the focus passing through it (TextBox::TakeFocus).
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& caption);
    void SetBackColor(std::uint32_t bgr);
    std::uint32_t BackColor() const { return back_; }
    bool IsGraphical() const { return graphical_; }
    void SetFocusOnClick(bool on) { focusOnClick_ = on; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    std::uint32_t back_ = 0xC0C0C0;
    bool graphical_ = false;
    bool focusOnClick_ = true;
};

// A drop-down list that takes no typing: a sunken field flat in its
// background colour with the drop-down arrow at its right, and a list in the
// same colours.
class DropDownList : public QComboBox {
    Q_OBJECT
public:
    explicit DropDownList(QWidget* parent);
    void SetColors(std::uint32_t foreBgr, std::uint32_t backBgr);
    // Where the field's text is drawn and where the arrow button is.
    QRect FieldRect() const;
    QRect ArrowRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

// A filled rectangle with a border (the layouts' shapes), or a line.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, std::uint32_t fillBgr, std::uint32_t borderBgr);
    void SetWidthTwips(float twips);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_, border_;
};

class Line : public QWidget {
    Q_OBJECT
public:
    // A horizontal or vertical line from (x1, y1) to (x2, y2) in twips.
    Line(QWidget* parent, int x1, int y1, int x2, int y2, std::uint32_t bgr, int widthPx = 1);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_;
};

// A picture box or image control: a picture at its top-left corner on an
// optional background colour. Clicks are reported.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent);
    void SetBackColor(std::uint32_t bgr);
    void SetStretch(bool on) { stretch_ = on; update(); }
    void SetPicture(const QPixmap& p);
    void ClearPicture() { SetPicture(QPixmap()); }
    const QPixmap& Pixmap() const { return picture_; }
signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPixmap picture_;
    QColor back_;
    bool hasBack_ = false;
    bool stretch_ = false;
    bool pressed_ = false;
};

// A vertical scroll bar used as a spinner: the upper arrow lowers the value
// by one, the lower arrow raises it, and so do a wheel notch away from the
// user (towards the user) and the page keys. Its change is reported by
// valueChanged. A click does not take the focus: the spinners' handlers put it
// where it belongs, and the box that had it sees no focus move.
class Spinner : public QAbstractSlider {
    Q_OBJECT
public:
    explicit Spinner(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;

private:
    int pressedHalf_ = 0;  // -1 upper, +1 lower
    int wheelRest_ = 0;    // eighths of a degree not yet turned into a step
};

}  // namespace velmora
