// What the controls share: the colours and edges of their 3D look, the
// palette of a control in its colours, and the click that passes the focus
// on without taking it.
#pragma once

#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <cstdint>

#include "platform/widgets/fonts.h"

namespace velmora::control_look {

inline void SetTextColors(QWidget* w, std::uint32_t fore, std::uint32_t back) {
    QPalette pal = w->palette();
    pal.setColor(QPalette::Text, BgrColor(fore));
    pal.setColor(QPalette::Base, BgrColor(back));
    pal.setColor(QPalette::Window, BgrColor(back));
    pal.setColor(QPalette::WindowText, BgrColor(fore));
    w->setPalette(pal);
}

inline bool Inside(QWidget* w, QMouseEvent* e) { return w->rect().contains(e->position().toPoint()); }

// The edges of the 3D look: light from the top left.
inline const QColor kHighlight(255, 255, 255);
inline const QColor kFace(212, 208, 200);
inline const QColor kShadow(128, 128, 128);
inline const QColor kDarkShadow(64, 64, 64);
inline const QColor kBlack(0, 0, 0);

// One-pixel edges: `topLeft` on the top and left, `bottomRight` on the others.
inline void DrawEdge(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(bottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

// A raised button face (pushed: sunken) with its two edges.
inline void DrawRaised(QPainter& p, const QRect& r, bool pushed) {
    if (pushed) {
        DrawEdge(p, r, kBlack, kBlack);
        DrawEdge(p, r.adjusted(1, 1, -1, -1), kShadow, kShadow);
    } else {
        DrawEdge(p, r, kHighlight, kBlack);
        DrawEdge(p, r.adjusted(1, 1, -1, -1), kFace, kShadow);
    }
}

// The button that takes no focus whose click is being handled, if any.
inline QPointer<QWidget>& FocusPassingClick() {
    static QPointer<QWidget> button;
    return button;
}

}  // namespace velmora::control_look
