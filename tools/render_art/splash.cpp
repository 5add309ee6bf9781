// The splash picture: a quiet night sky. The window lays its logo box and lettering over
// the middle, so the decoration keeps to the edges: part of a zodiac wheel rising from the
// lower left, a crescent at the upper right and two small star figures in the corners.
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw.h"
#include "families.h"

namespace art {

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 289;

// Where the window puts its own content, in this picture's pixels (the window stretches
// it slightly, to about 493 x 281). Stars there are kept faint so the text stays clear.
const QRectF kBusy[] = {
    {26, 54, 112, 110},   // logo box
    {150, 76, 330, 104},  // product name and the two-line subtitle
    {212, 192, 252, 34},  // small print
    {290, 254, 110, 32},  // maker's name
};

// A small generator of our own so the star field is the same on every machine.
struct Dice {
    std::uint32_t state;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return (state & 0xffffff) / double(0x1000000);
    }
};

bool Busy(QPointF at) {
    for (const QRectF& r : kBusy)
        if (r.contains(at)) return true;
    return false;
}

void Glow(QPainter& p, QPointF at, double radius, QColor colour) {
    QRadialGradient g(at, radius);
    g.setColorAt(0, colour);
    colour.setAlpha(0);
    g.setColorAt(1, colour);
    p.fillRect(QRectF(0, 0, kWidth, kHeight), g);
}

void Star(QPainter& p, QPointF at, double size, int alpha, QColor tint) {
    tint.setAlpha(alpha);
    p.setPen(Qt::NoPen);
    p.setBrush(tint);
    p.drawEllipse(at, size, size);
}

// A bright star with four fine rays.
void Sparkle(QPainter& p, QPointF at, double reach, QColor colour) {
    Glow(p, at, reach * 0.7, QColor(colour.red(), colour.green(), colour.blue(), 90));
    for (int i = 0; i < 2; ++i) {
        QLinearGradient ray(i ? at - QPointF(0, reach) : at - QPointF(reach, 0),
                            i ? at + QPointF(0, reach) : at + QPointF(reach, 0));
        QColor clear = colour;
        clear.setAlpha(0);
        ray.setColorAt(0, clear);
        ray.setColorAt(0.5, colour);
        ray.setColorAt(1, clear);
        p.setPen(QPen(QBrush(ray), 0.9));
        if (i)
            p.drawLine(at - QPointF(0, reach), at + QPointF(0, reach));
        else
            p.drawLine(at - QPointF(reach, 0), at + QPointF(reach, 0));
    }
    Star(p, at, 1.5, 255, Qt::white);
}

void Figure(QPainter& p, const std::vector<QPointF>& stars, const std::vector<int>& path) {
    p.setPen(QPen(QColor(200, 180, 120, 70), 0.8));
    for (size_t i = 1; i < path.size(); ++i) p.drawLine(stars[path[i - 1]], stars[path[i]]);
    for (const QPointF& s : stars) {
        Glow(p, s, 4, QColor(255, 240, 200, 90));
        Star(p, s, 1.2, 240, QColor(255, 246, 220));
    }
}

void Wheel(QPainter& p, QImage& canvas) {
    static const char* const kGlyphs[12] = {"aries", "taurus", "gemini", "cancer", "leo",
                                            "virgo", "libra", "scorpio", "sagittarius",
                                            "capricorn", "aquarius", "pisces"};
    const QPointF c(30, 306);
    const double outer = 138, inner = 108;
    Glow(p, c, 190, QColor(110, 60, 170, 70));
    QRadialGradient band(c, outer);
    band.setColorAt(inner / outer, QColor(40, 20, 80, 0));
    band.setColorAt(inner / outer + 0.01, QColor(40, 24, 90, 120));
    band.setColorAt(1, QColor(60, 36, 110, 150));
    QPainterPath ring;
    ring.addEllipse(c, outer, outer);
    ring.addEllipse(c, inner, inner);
    p.fillPath(ring, band);
    const QColor gold(232, 196, 110, 190);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.2));
    p.drawEllipse(c, outer, outer);
    p.drawEllipse(c, inner, inner);
    p.setPen(QPen(QColor(232, 196, 110, 110), 0.8));
    p.drawEllipse(c, outer + 5, outer + 5);
    p.drawEllipse(c, inner - 5, inner - 5);
    // Degree ticks on the outer edge, longer every ten.
    for (int d = 0; d < 360; d += 2) {
        const double a = -d * M_PI / 180;
        const double len = d % 10 == 0 ? 4 : 2;
        const QPointF u(std::cos(a), std::sin(a));
        p.drawLine(c + u * outer, c + u * (outer + len));
    }
    p.setPen(QPen(gold, 1));
    for (int s = 0; s < 12; ++s) {
        const double a = -(s * 30) * M_PI / 180;
        const QPointF u(std::cos(a), std::sin(a));
        p.drawLine(c + u * inner, c + u * outer);
    }
    // Glyphs sit in the middle of their sectors, Aries just above the horizon.
    for (int s = 0; s < 12; ++s) {
        const double a = -(s * 30 + 15) * M_PI / 180;
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * ((inner + outer) / 2);
        const QRectF box(at.x() - 10, at.y() - 10, 20, 20);
        if (!box.intersects(QRectF(0, 0, kWidth, kHeight))) continue;
        const QImage mask = SvgLayer(QStringLiteral("glyphs/%1.svg").arg(kGlyphs[s]), canvas,
                                     QTransform(), box);
        QLinearGradient face(0, box.top(), 0, box.bottom());
        face.setColorAt(0, QColor(255, 240, 190));
        face.setColorAt(1, QColor(226, 170, 70));
        PaintGlyph(p, mask, QTransform(), face, QColor(10, 4, 20, 160), 1.2);
    }
}

void Crescent(QPainter& p) {
    const QPointF c(438, 36);
    Glow(p, c, 46, QColor(200, 210, 255, 60));
    QPainterPath moon;
    moon.addEllipse(c, 17, 17);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(-8, -5), 15, 15);
    moon = moon.subtracted(bite);
    QRadialGradient shade(c + QPointF(8, 6), 22);
    shade.setColorAt(0, QColor(255, 250, 230));
    shade.setColorAt(1, QColor(200, 200, 210));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(moon);
}

}  // namespace

void RenderSplash(const Outputs& out) {
    QImage img(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(4, 6, 22));
    sky.setColorAt(0.6, QColor(10, 12, 40));
    sky.setColorAt(1, QColor(22, 12, 50));
    p.fillRect(img.rect(), sky);
    Glow(p, QPointF(470, 10), 170, QColor(30, 80, 130, 70));
    Glow(p, QPointF(250, 300), 160, QColor(60, 20, 90, 50));

    // A faint band of the galaxy across the upper left.
    p.save();
    p.translate(120, 40);
    p.rotate(-14);
    QLinearGradient milky(0, -26, 0, 26);
    milky.setColorAt(0, QColor(120, 130, 200, 0));
    milky.setColorAt(0.5, QColor(120, 130, 200, 26));
    milky.setColorAt(1, QColor(120, 130, 200, 0));
    p.fillRect(QRectF(-160, -26, 420, 52), milky);
    p.restore();

    Dice dice{0x5eed1234u};
    for (int i = 0; i < 420; ++i) {
        const QPointF at(dice.Next() * kWidth, dice.Next() * kHeight);
        const double roll = dice.Next();
        const double size = 0.35 + roll * roll * 0.9;
        int alpha = 60 + int(dice.Next() * 170);
        if (Busy(at)) alpha /= 3;
        const double hue = dice.Next();
        const QColor tint = hue < 0.15 ? QColor(255, 220, 180)
                            : hue < 0.3 ? QColor(190, 210, 255) : QColor(255, 255, 255);
        Star(p, at, size, alpha, tint);
    }

    Wheel(p, img);
    Crescent(p);
    Sparkle(p, QPointF(380, 22), 9, QColor(220, 230, 255));
    Sparkle(p, QPointF(202, 40), 7, QColor(255, 236, 200));
    Sparkle(p, QPointF(196, 178), 7, QColor(220, 230, 255));
    // Two small figures of stars, drawn for this picture only.
    Figure(p, {{22, 16}, {48, 30}, {76, 22}, {104, 34}, {92, 46}, {126, 14}}, {0, 1, 2, 3, 4, 3, 5});
    Figure(p, {{412, 246}, {436, 234}, {460, 244}, {452, 268}, {426, 272}}, {0, 1, 2, 3, 4, 0});

    // A thin gold frame holds it together once the window stretches it.
    p.setPen(QPen(QColor(214, 176, 96, 150), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, kWidth - 9, kHeight - 9));
    p.setPen(QPen(QColor(214, 176, 96, 70), 1));
    p.drawRect(QRectF(7.5, 7.5, kWidth - 15, kHeight - 15));
    p.end();
    Save(img.convertToFormat(QImage::Format_RGB32), out.art + QStringLiteral("/splash.png"));
}

}  // namespace art
