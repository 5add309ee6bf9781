// The signs: a gold glyph on a medallion whose colour tells the element.
#include <QRadialGradient>
#include <cmath>

#include "draw.h"
#include "families.h"

namespace art {

namespace {

constexpr double kTile = 96;
const QPointF kCentre(48, 48);

const char* const kGlyphs[12] = {"aries", "taurus", "gemini", "cancer", "leo", "virgo",
                                 "libra", "scorpio", "sagittarius", "capricorn", "aquarius",
                                 "pisces"};

struct Element {
    QColor light, dark;
};

// Fire, earth, air, water, in the order the signs cycle through them.
const Element kElements[4] = {
    {QColor(184, 46, 40), QColor(58, 6, 10)},
    {QColor(52, 132, 70), QColor(8, 38, 18)},
    {QColor(128, 80, 182), QColor(32, 14, 66)},
    {QColor(32, 128, 160), QColor(4, 34, 58)},
};

QImage Sign(int sign, int size, QColor background) {
    QImage tile(size, size, QImage::Format_ARGB32_Premultiplied);
    tile.fill(background);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    const QTransform t = QTransform::fromScale(size / kTile, size / kTile);
    p.setTransform(t);
    const Element& e = kElements[(sign - 1) % 4];

    // Gold rim, lit from the upper left.
    QLinearGradient rim(14, 8, 82, 88);
    rim.setColorAt(0, QColor(255, 236, 160));
    rim.setColorAt(0.45, QColor(214, 164, 62));
    rim.setColorAt(1, QColor(120, 78, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(kCentre, 46, 46);

    QRadialGradient face(kCentre + QPointF(-10, -12), 46, kCentre + QPointF(-14, -16));
    face.setColorAt(0, e.light);
    face.setColorAt(1, e.dark);
    p.setPen(QPen(QColor(60, 36, 6), 1.2));
    p.setBrush(face);
    p.drawEllipse(kCentre, 41.5, 41.5);

    // A fine inner ring of beads gives the medallion its struck-coin look.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(238, 200, 110, 150));
    for (int i = 0; i < 36; ++i) {
        const double a = 2 * M_PI * i / 36;
        p.drawEllipse(kCentre + QPointF(std::cos(a), std::sin(a)) * 37.5, 0.9, 0.9);
    }

    const double g = 54;
    const QRectF box(kCentre.x() - g / 2, kCentre.y() - g / 2, g, g);
    const QImage mask = SvgLayer(QStringLiteral("glyphs/%1.svg").arg(kGlyphs[sign - 1]), tile, t, box);
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0, QColor(255, 246, 200));
    gold.setColorAt(0.5, QColor(250, 210, 100));
    gold.setColorAt(1, QColor(214, 150, 44));
    PaintGlyph(p, mask, t, gold, QColor(16, 6, 0, 170), 1.6 * size / kTile);
    p.end();
    AvoidMaskColour(tile);
    return tile;
}

}  // namespace

void RenderSigns(const Outputs& out) {
    for (int i = 1; i <= 12; ++i) {
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // The big set sits on the navy of its box; the small one on black.
        Save(Sign(i, 96, QColor(0, 0, 128)), out.art + QStringLiteral("/signs/sign%1.bmp").arg(n));
        Save(Sign(i, 72, Qt::black), out.work + QStringLiteral("/signs_small/sign%1.png").arg(n));
    }
}

}  // namespace art
