// Checks of a window as the user meets it: where a click at a point lands,
// which pointer shows there, whether a text fits its box and shows on screen,
// and what a modal popup showed.
#pragma once

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <functional>
#include <map>

#include "platform/widgets/controls.h"
#include "windows/frm_dayinfo.h"
#include "windows/frm_ginfo.h"
#include "windows/frm_mainfo.h"

namespace velmora::testing {

// The centre of a control's box, in the coordinates of its window.
inline QPoint VisibleCentre(const QWidget* w) { return w->mapTo(w->window(), w->rect().center()); }

// A click at a point of the window, delivered as the window system delivers
// it: the application finds the widget there.
inline void ClickWindowAt(QWidget* window, QPoint at) {
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at);
}

inline bool IsHandCursor(const QCursor& c) {
    const QCursor hand = HandCursor();
    return c.shape() == hand.shape() && c.hotSpot() == hand.hotSpot() &&
           c.pixmap().toImage() == hand.pixmap().toImage();
}

// The points of a control's box that no ancestor clips, in window coordinates.
inline QRect VisibleBox(const QWidget* w) {
    QRect box = QRect(w->mapTo(w->window(), QPoint()), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        box &= QRect(p->mapTo(p->window(), QPoint()), p->size());
    return box;
}

// A widget's own paint, alone and without the background its parent gives it.
inline QImage PaintedAlone(QWidget* w) {
    QImage img(w->size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    w->render(&img, QPoint(), QRegion(), QWidget::DrawChildren);
    return img;
}

// The points of a control's box where the window finds a widget that shows
// nothing there (an empty label lying over it, say), so that a click the user
// aims at the control goes astray. A neighbour that overlaps the box by a
// pixel and shows there is what the user sees at those points; it takes them
// rightly, even if the rounded corner of its frame leaves a pixel bare.
inline int PointsTakenByOthers(QWidget* w) {
    QWidget* window = w->window();
    const QRect box = VisibleBox(w);
    struct Taken {
        QImage paint;
        int points = 0, shown = 0;
    };
    std::map<QWidget*, Taken> others;
    int outside = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            QWidget* found = window->childAt(x, y);
            if (found == w) continue;
            if (!found) {
                ++outside;
                continue;
            }
            auto it = others.find(found);
            if (it == others.end()) it = others.emplace(found, Taken{PaintedAlone(found)}).first;
            ++it->second.points;
            if (qAlpha(it->second.paint.pixel(found->mapFrom(window, QPoint(x, y)))) != 0) ++it->second.shown;
        }
    int taken = outside;
    for (const auto& [widget, t] : others)
        if (t.shown * 2 < t.points) taken += t.points;
    return taken;
}

// Why a control's text does not fit its box, or an empty text when it does.
inline QString FitProblem(const QWidget* w) {
    if (!w->parentWidget()->rect().contains(w->geometry())) return QStringLiteral("box outside its parent");
    const QFontMetrics fm(w->font());
    if (auto* box = qobject_cast<const QLineEdit*>(w)) {
        QStyleOptionFrame opt;
        opt.initFrom(box);
        opt.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, box) : 0;
        QRect area = box->style()->subElementRect(QStyle::SE_LineEditContents, &opt, box);
        area = area.marginsRemoved(box->textMargins());
        const int width = fm.horizontalAdvance(box->text()), room = area.width() - 4;  // 2 px each side
        if (width > room) return QStringLiteral("%1 px wide in %2").arg(width).arg(room);
        if (fm.height() > area.height())
            return QStringLiteral("%1 px high in %2").arg(fm.height()).arg(area.height());
        return {};
    }
    auto* label = qobject_cast<const QLabel*>(w);
    const QRect room = label->contentsRect();
    // The longest word must fit a line whatever the wrapping.
    for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (fm.horizontalAdvance(word) > room.width())
            return QStringLiteral("\"%1\" is wider than %2 px").arg(word).arg(room.width());
    if (qobject_cast<const MultiText*>(label)) {
        // Laid out as a document: the label knows the height it needs.
        const int needed = label->heightForWidth(label->width());
        if (needed > label->height())
            return QStringLiteral("needs %1 px of %2").arg(needed).arg(label->height());
        return {};
    }
    // Where the text would leave ink in a box of the same width without a bottom.
    QLabel probe;
    probe.setFont(label->font());
    probe.setAlignment(label->alignment());
    probe.setWordWrap(label->wordWrap());
    probe.setIndent(label->indent());
    probe.setMargin(label->margin());
    probe.setText(label->text());
    probe.resize(label->width(), label->height() + 200);
    const QImage ink = PaintedAlone(&probe);
    QRect inked;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(ink.pixel(x, y)) != 0) inked |= QRect(x, y, 1, 1);
    if (!label->rect().contains(inked))
        return QStringLiteral("ink %1x%2 at %3,%4 in %5x%6")
            .arg(inked.width()).arg(inked.height()).arg(inked.x()).arg(inked.y())
            .arg(label->width()).arg(label->height());
    return {};
}

struct Coverage {
    int inked = 0;    // pixels the control's content paints
    int hidden = 0;   // of them, those the window does not show as painted
};

// Compares the window as rendered with what it would show were the control
// painted last, over everything: wherever the control's content paints, the
// two agree unless something lies over it. The content is what the control
// paints beyond `bare`, its paint without that content (a box's frame and
// background); without `bare`, all it paints.
inline Coverage CoverageOf(QWidget* w, const QImage& bare = QImage()) {
    const QImage alone = PaintedAlone(w);
    const QRect box(w->mapTo(w->window(), QPoint()), w->size());
    auto grab = [&] {
        return w->window()->grab(box).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    const QImage shown = grab();
    w->hide();
    const QImage under = grab();
    w->show();
    Coverage c;
    for (int y = 0; y < alone.height(); ++y)
        for (int x = 0; x < alone.width(); ++x) {
            const QRgb top = alone.pixel(x, y);
            const int a = qAlpha(top);
            if (a == 0 || (!bare.isNull() && bare.pixel(x, y) == top)) continue;
            ++c.inked;
            const QRgb below = under.pixel(x, y), seen = shown.pixel(x, y);
            auto over = [&](int t, int b) { return t + b * (255 - a) / 255; };
            if (std::abs(qRed(seen) - over(qRed(top), qRed(below))) > 2 ||
                std::abs(qGreen(seen) - over(qGreen(top), qGreen(below))) > 2 ||
                std::abs(qBlue(seen) - over(qBlue(top), qBlue(below))) > 2)
                ++c.hidden;
        }
    return c;
}

// What a click put on screen: which popup, with which texts.
struct Shown {
    QString kind;  // "value", "definition", "day" or empty
    QString title, text, strengths, weaknesses, meditation;
    bool captionEmpty = false;
};

// Runs an action; a modal popup it opens is read and closed from inside its loop.
inline Shown CatchPopup(const std::function<void()>& action,
                        const std::function<void(QWidget*)>& whileOpen = {}) {
    Shown s;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        poll.stop();
        s.captionEmpty = w->windowTitle().isEmpty();
        if (MAInfoForm().IsLoaded()) {
            s.kind = "value";
            s.title = MAInfoForm().Label1().Caption();
            s.text = MAInfoForm().Label4().Caption();
        } else if (GInfoForm().IsLoaded()) {
            s.kind = "definition";
            s.text = GInfoForm().Label1().Caption();
        } else if (DayInfoForm().IsLoaded()) {
            s.kind = "day";
            s.strengths = DayInfoForm().Label4().Caption();
            s.weaknesses = DayInfoForm().Label5().Caption();
            s.meditation = DayInfoForm().Label6().Caption();
        }
        if (whileOpen) whileOpen(w);
        if (QApplication::activeModalWidget() == w) w->close();
    });
    poll.start();
    action();
    QCoreApplication::processEvents();
    poll.stop();
    return s;
}

}  // namespace velmora::testing
