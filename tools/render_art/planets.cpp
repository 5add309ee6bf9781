// The ruling planets: each a shaded sphere on black with its glyph laid over it.
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "draw.h"
#include "families.h"

namespace art {

namespace {

// Everything is designed on a 96-pixel tile and scaled for the small set.
constexpr double kTile = 96;
const QPointF kCentre(48, 48);
constexpr double kRadius = 35;

struct Look {
    const char* glyph;
    QColor light, middle, dark;
};

// Indexed by planet number: 0 Pluto, 1 Sun, 2 Moon, 3 Jupiter, 4 Uranus, 5 Mercury,
// 6 Venus, 7 Neptune, 8 Saturn, 9 Mars.
const Look kLooks[10] = {
    {"pluto", QColor(240, 222, 202), QColor(170, 132, 102), QColor(58, 38, 26)},
    {"sun", QColor(255, 250, 215), QColor(255, 196, 60), QColor(226, 110, 16)},
    {"moon", QColor(246, 246, 240), QColor(182, 182, 176), QColor(70, 70, 72)},
    {"jupiter", QColor(252, 236, 206), QColor(216, 166, 116), QColor(96, 62, 34)},
    {"uranus", QColor(226, 255, 255), QColor(118, 212, 222), QColor(18, 82, 104)},
    {"mercury", QColor(232, 220, 204), QColor(156, 140, 124), QColor(52, 44, 38)},
    {"venus", QColor(255, 248, 222), QColor(236, 204, 140), QColor(128, 96, 48)},
    {"neptune", QColor(170, 200, 255), QColor(58, 104, 216), QColor(10, 24, 92)},
    {"saturn", QColor(255, 242, 196), QColor(226, 194, 122), QColor(112, 84, 38)},
    {"mars", QColor(255, 178, 138), QColor(210, 82, 42), QColor(84, 24, 10)},
};

QPainterPath Disc(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

void Crater(QPainter& p, QPointF c, double r, int depth) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, depth));
    p.drawEllipse(c, r, r * 0.85);
    p.setBrush(QColor(255, 255, 255, depth / 2));
    p.drawEllipse(c + QPointF(r * 0.25, r * 0.2), r * 0.55, r * 0.45);
}

void Band(QPainter& p, double y, double height, QColor colour) {
    QLinearGradient g(0, y - height / 2, 0, y + height / 2);
    QColor clear = colour;
    clear.setAlpha(0);
    g.setColorAt(0, clear);
    g.setColorAt(0.5, colour);
    g.setColorAt(1, clear);
    p.fillRect(QRectF(0, y - height / 2, kTile, height), g);
}

// Surface markings, drawn while clipped to the disc.
void Markings(QPainter& p, int planet, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    switch (planet) {
    case 0:  // Pluto: a pale heart-shaped plain and a darker belt
        p.setBrush(QColor(255, 244, 226, 120));
        p.drawEllipse(c + QPointF(6, 10), 11, 9);
        p.drawEllipse(c + QPointF(16, 6), 8, 8);
        Band(p, c.y() - 6, 10, QColor(60, 30, 16, 70));
        Crater(p, c + QPointF(-16, -12), 4, 50);
        break;
    case 1:  // the Sun: faint granulation
        for (int i = 0; i < 14; ++i) {
            const double a = i * 2.4;
            const double d = r * (0.2 + 0.06 * (i % 10));
            p.setBrush(QColor(255, 255, 230, 40));
            p.drawEllipse(c + QPointF(d * std::cos(a), d * std::sin(a)), 5, 4);
        }
        break;
    case 2:  // the Moon: grey seas and a few craters
        p.setBrush(QColor(60, 60, 66, 70));
        p.drawEllipse(c + QPointF(-10, -10), 13, 10);
        p.drawEllipse(c + QPointF(8, -14), 9, 7);
        p.drawEllipse(c + QPointF(4, 2), 11, 8);
        p.drawEllipse(c + QPointF(-14, 10), 7, 6);
        Crater(p, c + QPointF(10, 20), 4, 60);
        Crater(p, c + QPointF(-20, -2), 3, 60);
        Crater(p, c + QPointF(20, -4), 3, 50);
        Crater(p, c + QPointF(-4, 24), 2.5, 50);
        break;
    case 3:  // Jupiter: belts and the great spot
        Band(p, c.y() - 22, 7, QColor(170, 110, 66, 150));
        Band(p, c.y() - 9, 10, QColor(150, 88, 48, 170));
        Band(p, c.y() + 3, 6, QColor(250, 232, 200, 150));
        Band(p, c.y() + 13, 10, QColor(160, 96, 54, 170));
        Band(p, c.y() + 26, 7, QColor(170, 120, 80, 120));
        p.setBrush(QColor(196, 84, 44, 200));
        p.drawEllipse(c + QPointF(12, 18), 8, 4.5);
        break;
    case 4:  // Uranus: hardly any features, a slightly paler pole
        Band(p, c.y() - 26, 16, QColor(240, 255, 255, 60));
        break;
    case 5:  // Mercury: cratered
        Crater(p, c + QPointF(-14, -12), 5, 60);
        Crater(p, c + QPointF(12, -18), 3.5, 60);
        Crater(p, c + QPointF(16, 10), 5, 50);
        Crater(p, c + QPointF(-8, 16), 4, 60);
        Crater(p, c + QPointF(2, -2), 3, 40);
        Crater(p, c + QPointF(-22, 6), 2.5, 50);
        Crater(p, c + QPointF(6, 24), 2.5, 50);
        break;
    case 6:  // Venus: soft cloud bands
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 4; ++i) {
            QPainterPath swirl;
            const double y = c.y() - 20 + i * 12;
            swirl.moveTo(c.x() - r, y);
            swirl.cubicTo(c.x() - 10, y - 8, c.x() + 10, y + 8, c.x() + r, y - 2);
            p.setPen(QPen(QColor(255, 255, 240, 40), 5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(swirl);
        }
        p.setPen(Qt::NoPen);
        break;
    case 7:  // Neptune: a dark spot and a bright streak
        Band(p, c.y() - 14, 8, QColor(30, 60, 170, 120));
        Band(p, c.y() + 12, 8, QColor(120, 170, 255, 60));
        p.setBrush(QColor(8, 20, 80, 160));
        p.drawEllipse(c + QPointF(-10, 8), 7, 4);
        p.setBrush(QColor(240, 248, 255, 110));
        p.drawEllipse(c + QPointF(-4, 14), 6, 1.6);
        break;
    case 8:  // Saturn: gentle belts
        Band(p, c.y() - 10, 6, QColor(190, 150, 80, 110));
        Band(p, c.y() + 4, 5, QColor(255, 240, 200, 90));
        Band(p, c.y() + 12, 6, QColor(180, 140, 70, 110));
        break;
    case 9:  // Mars: dark plains and a polar cap
        p.setBrush(QColor(90, 26, 10, 90));
        p.drawEllipse(c + QPointF(-10, 4), 14, 7);
        p.drawEllipse(c + QPointF(12, 14), 9, 5);
        p.drawEllipse(c + QPointF(6, -8), 7, 4);
        p.setBrush(QColor(255, 240, 230, 130));
        p.drawEllipse(c + QPointF(-2, -r + 1.5), 11, 3.5);
        break;
    }
}

void Sphere(QPainter& p, int planet, QPointF c, double r) {
    const Look& look = kLooks[planet];
    p.save();
    p.setClipPath(Disc(c, r));
    QRadialGradient base(c + QPointF(-0.3 * r, -0.35 * r), 1.35 * r, c + QPointF(-0.4 * r, -0.45 * r));
    base.setColorAt(0, look.light);
    base.setColorAt(0.45, look.middle);
    base.setColorAt(1, look.dark);
    p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), base);
    Markings(p, planet, c, r);
    if (planet == 1) {
        // A star darkens gently towards its edge instead of having a night side.
        QRadialGradient limb(c, r);
        limb.setColorAt(0.7, QColor(200, 80, 0, 0));
        limb.setColorAt(1, QColor(200, 80, 0, 110));
        p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), limb);
    } else {
        QRadialGradient night(c + QPointF(-0.35 * r, -0.4 * r), 1.45 * r);
        night.setColorAt(0.55, QColor(0, 0, 0, 0));
        night.setColorAt(1, QColor(0, 0, 0, 200));
        p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), night);
    }
    QRadialGradient shine(c + QPointF(-0.42 * r, -0.48 * r), 0.5 * r);
    shine.setColorAt(0, QColor(255, 255, 255, 120));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), shine);
    p.restore();
}

void SunCorona(QPainter& p, QPointF c, double r) {
    QRadialGradient glow(c, r * 1.4);
    glow.setColorAt(0.6, QColor(255, 190, 60, 200));
    glow.setColorAt(1, QColor(255, 120, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 1.4, r * 1.4);
    for (int i = 0; i < 16; ++i) {
        const double a = M_PI * 2 * i / 16 + M_PI / 16;
        const double len = (i % 2 ? 1.22 : 1.36) * r;
        const double half = M_PI / 22;
        QPainterPath ray;
        ray.moveTo(c + QPointF(std::cos(a - half), std::sin(a - half)) * r * 0.95);
        ray.lineTo(c + QPointF(std::cos(a), std::sin(a)) * len);
        ray.lineTo(c + QPointF(std::cos(a + half), std::sin(a + half)) * r * 0.95);
        ray.closeSubpath();
        QRadialGradient fade(c, len);
        fade.setColorAt(0.7, QColor(255, 220, 110, 255));
        fade.setColorAt(1, QColor(255, 160, 40, 60));
        p.setBrush(fade);
        p.drawPath(ray);
    }
}

// Saturn's rings in two halves so the globe sits between them.
void Rings(QPainter& p, QPointF c, double r, bool front) {
    p.save();
    p.translate(c);
    p.rotate(-18);
    QPainterPath band;
    band.addEllipse(QPointF(0, 0), r * 1.95, r * 0.62);
    band.addEllipse(QPointF(0, 0), r * 1.3, r * 0.36);
    band.setFillRule(Qt::OddEvenFill);
    QPainterPath half;
    half.addRect(QRectF(-3 * r, front ? 0 : -3 * r, 6 * r, 3 * r));
    QLinearGradient g(-2 * r, 0, 2 * r, 0);
    g.setColorAt(0, QColor(150, 120, 70));
    g.setColorAt(0.35, QColor(246, 226, 176));
    g.setColorAt(0.7, QColor(214, 184, 124));
    g.setColorAt(1, QColor(110, 86, 50));
    p.setClipPath(half);
    p.fillPath(band, g);
    // The dark division between the two bright rings.
    p.setPen(QPen(QColor(40, 30, 20, 200), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), r * 1.66, r * 0.5);
    p.restore();
}

QImage Planet(int planet, int size) {
    QImage tile(size, size, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::black);
    QPainter p(&tile);
    p.setRenderHint(QPainter::Antialiasing);
    const QTransform t = QTransform::fromScale(size / kTile, size / kTile);
    p.setTransform(t);
    double r = kRadius;
    if (planet == 1) {
        r = 30;
        SunCorona(p, kCentre, r);
    }
    if (planet == 8) {
        r = 24;
        Rings(p, kCentre, r, false);
    }
    Sphere(p, planet, kCentre, r);
    if (planet == 8) Rings(p, kCentre, r, true);

    const double g = 44;
    const QRectF box(kCentre.x() - g / 2, kCentre.y() - g / 2, g, g);
    const QImage mask = SvgLayer(QStringLiteral("glyphs/%1.svg").arg(kLooks[planet].glyph), tile, t, box);
    QLinearGradient face(0, box.top(), 0, box.bottom());
    face.setColorAt(0, QColor(255, 250, 226));
    face.setColorAt(0.55, QColor(255, 226, 140));
    face.setColorAt(1, QColor(236, 180, 70));
    PaintGlyph(p, mask, t, face, QColor(24, 12, 4, 215), 2.2 * size / kTile);
    p.end();
    AvoidMaskColour(tile);
    return tile;
}

}  // namespace

void RenderPlanets(const Outputs& out) {
    for (int i = 0; i < 10; ++i) {
        Save(Planet(i, 96), out.art + QStringLiteral("/planets/planet%1.bmp").arg(i));
        Save(Planet(i, 72), out.work + QStringLiteral("/planets_small/planet%1.png").arg(i));
    }
}

}  // namespace art
