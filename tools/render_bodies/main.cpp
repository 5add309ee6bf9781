// Renders the pictures of the solar-system drawing:
//   body0 .. body10 by body index (0 Earth, 1 Mercury .. 8 Pluto, 9 the Moon, 10 the Sun),
//   16 x 16 pixels, the Moon 9 x 9 and the Sun 27 x 27, written as PNG for render.sh to turn
//   into GIF; and solar_icon.png, the 32 x 32 icon of the window.
//   render_bodies <art/bodies folder> <scratch folder>
//
// Each picture is drawn eight times larger and scaled down, so the small discs keep round,
// smooth edges. GIF has no partial transparency, so every pixel is then made fully opaque
// or fully clear; the drawing shows the pictures on black and on white, and a pixel that
// is half the planet's colour and half black would look like a smudge on white.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kOver = 8;  // supersampling factor

[[noreturn]] void Fail(const QString& message) {
    std::fprintf(stderr, "render_bodies: %s\n", qPrintable(message));
    std::exit(1);
}

void Save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path)) Fail(QStringLiteral("cannot write %1").arg(path));
}

struct Shades {
    QColor light, middle, dark;
};

// A painter on a transparent canvas `size` pixels square, in final-pixel units.
struct Canvas {
    QImage image;
    QPainter p;
    explicit Canvas(int size)
        : image(size * kOver, size * kOver, QImage::Format_ARGB32_Premultiplied) {
        image.fill(Qt::transparent);
        p.begin(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(kOver, kOver);
    }
    QImage Finish(int size, bool hardEdges) {
        p.end();
        QImage small = image.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                           .convertToFormat(QImage::Format_ARGB32);
        if (hardEdges) {
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    const QRgb px = small.pixel(x, y);
                    small.setPixel(x, y, qAlpha(px) >= 128 ? (px | 0xff000000u) : 0u);
                }
        }
        return small;
    }
};

QPainterPath Disc(QPointF c, double r) {
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// A ball lit from the upper left. `markings` paints surface detail, already clipped to
// the disc, before the night side darkens it.
template <typename Markings>
void Ball(QPainter& p, QPointF c, double r, const Shades& s, Markings markings) {
    p.save();
    p.setClipPath(Disc(c, r));
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    const QPointF lit = c + QPointF(-0.38 * r, -0.42 * r);
    QRadialGradient base(lit, 1.55 * r, lit);
    base.setColorAt(0, s.light);
    base.setColorAt(0.5, s.middle);
    base.setColorAt(1, s.dark);
    p.fillRect(box, base);
    p.setPen(Qt::NoPen);
    markings(p);
    QRadialGradient night(lit, 1.7 * r);
    night.setColorAt(0.5, QColor(0, 0, 0, 0));
    night.setColorAt(1, QColor(0, 0, 0, 170));
    p.fillRect(box, night);
    QRadialGradient shine(lit, 0.55 * r);
    shine.setColorAt(0, QColor(255, 255, 255, 110));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(box, shine);
    p.restore();
    // A faint dark rim keeps the bright side from melting into a white background.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 0.5));
    p.drawEllipse(c, r - 0.3, r - 0.3);
}

void Blob(QPainter& p, QPointF c, double rx, double ry, QColor colour) {
    p.setBrush(colour);
    p.drawEllipse(c, rx, ry);
}

void Stripe(QPainter& p, QPointF c, double r, double dy, double height, QColor colour) {
    QLinearGradient g(0, c.y() + dy - height / 2, 0, c.y() + dy + height / 2);
    QColor clear = colour;
    clear.setAlpha(0);
    g.setColorAt(0, clear);
    g.setColorAt(0.5, colour);
    g.setColorAt(1, clear);
    p.fillRect(QRectF(c.x() - r, c.y() + dy - height / 2, 2 * r, height), g);
}

const QPointF kMid(8, 8);
// An odd number of pixels across rounds off better; these small discs sit half a
// pixel up and left of the middle, which no one can see.
const QPointF kOddMid(7.5, 7.5);

QImage Earth() {
    Canvas k(16);
    Ball(k.p, kMid, 6.2, {QColor(130, 190, 255), QColor(36, 104, 206), QColor(8, 28, 92)},
         [](QPainter& p) {
             Blob(p, kMid + QPointF(-2.2, -1.0), 2.4, 3.0, QColor(74, 150, 64));
             Blob(p, kMid + QPointF(-1.2, 2.4), 1.4, 1.6, QColor(172, 150, 88));
             Blob(p, kMid + QPointF(2.8, 1.2), 1.8, 2.4, QColor(66, 138, 58));
             Blob(p, kMid + QPointF(0.4, -5.6), 3.2, 1.2, QColor(246, 250, 255));
             p.setBrush(Qt::NoBrush);
             p.setPen(QPen(QColor(255, 255, 255, 120), 0.8, Qt::SolidLine, Qt::RoundCap));
             QPainterPath cloud;
             cloud.moveTo(kMid + QPointF(-4.5, 1.0));
             cloud.cubicTo(kMid + QPointF(-2, -0.5), kMid + QPointF(1, 3.5), kMid + QPointF(4.5, 2.5));
             p.drawPath(cloud);
             p.setPen(Qt::NoPen);
         });
    return k.Finish(16, true);
}

QImage Mercury() {
    Canvas k(16);
    Ball(k.p, kOddMid, 4.5, {QColor(214, 204, 192), QColor(146, 134, 122), QColor(58, 50, 44)},
         [](QPainter& p) {
             Blob(p, kOddMid + QPointF(-1.4, -1.0), 0.9, 0.8, QColor(70, 60, 52, 110));
             Blob(p, kOddMid + QPointF(1.6, 0.8), 1.1, 0.9, QColor(70, 60, 52, 90));
             Blob(p, kOddMid + QPointF(-0.4, 2.2), 0.7, 0.6, QColor(70, 60, 52, 100));
         });
    return k.Finish(16, true);
}

QImage Venus() {
    Canvas k(16);
    Ball(k.p, kMid, 5.8, {QColor(255, 248, 220), QColor(230, 198, 130), QColor(128, 94, 42)},
         [](QPainter& p) {
             p.setBrush(Qt::NoBrush);
             for (int i = 0; i < 3; ++i) {
                 QPainterPath swirl;
                 const double y = -3.0 + i * 3.0;
                 swirl.moveTo(kMid + QPointF(-6, y));
                 swirl.cubicTo(kMid + QPointF(-2, y - 1.6), kMid + QPointF(2, y + 1.6),
                               kMid + QPointF(6, y - 0.4));
                 p.setPen(QPen(QColor(255, 255, 236, 70), 1.0, Qt::SolidLine, Qt::RoundCap));
                 p.drawPath(swirl);
             }
             p.setPen(Qt::NoPen);
         });
    return k.Finish(16, true);
}

QImage Mars() {
    Canvas k(16);
    Ball(k.p, kMid, 5.0, {QColor(255, 176, 126), QColor(210, 86, 40), QColor(88, 26, 10)},
         [](QPainter& p) {
             Blob(p, kMid + QPointF(-1.0, 0.6), 2.4, 1.1, QColor(96, 30, 12, 120));
             Blob(p, kMid + QPointF(1.8, 2.2), 1.3, 0.7, QColor(96, 30, 12, 110));
             Blob(p, kMid + QPointF(-0.4, -4.6), 2.2, 0.9, QColor(255, 246, 240));
         });
    return k.Finish(16, true);
}

QImage Jupiter() {
    Canvas k(16);
    const double r = 7.4;
    Ball(k.p, kMid, r, {QColor(252, 236, 206), QColor(216, 168, 118), QColor(100, 64, 34)},
         [r](QPainter& p) {
             Stripe(p, kMid, r, -4.0, 1.8, QColor(168, 108, 64, 190));
             Stripe(p, kMid, r, -1.4, 2.2, QColor(150, 88, 46, 210));
             Stripe(p, kMid, r, 1.2, 1.4, QColor(252, 236, 210, 170));
             Stripe(p, kMid, r, 3.2, 2.2, QColor(156, 94, 52, 200));
             Blob(p, kMid + QPointF(2.4, 3.6), 1.5, 0.9, QColor(200, 84, 44, 230));
         });
    return k.Finish(16, true);
}

// Saturn's ring in two halves, so that the globe sits between them.
void Ring(QPainter& p, bool front) {
    p.save();
    p.translate(kMid);
    p.rotate(-22);
    QPainterPath band;
    band.addEllipse(QPointF(0, 0), 7.9, 2.5);
    band.addEllipse(QPointF(0, 0), 5.6, 1.5);
    band.setFillRule(Qt::OddEvenFill);
    QPainterPath half;
    half.addRect(QRectF(-9, front ? 0 : -9, 18, 9));
    QLinearGradient g(-8, 0, 8, 0);
    g.setColorAt(0, QColor(150, 118, 66));
    g.setColorAt(0.35, QColor(248, 228, 176));
    g.setColorAt(0.7, QColor(220, 188, 126));
    g.setColorAt(1, QColor(120, 92, 52));
    p.setClipPath(half);
    p.fillPath(band, g);
    p.restore();
}

QImage Saturn() {
    Canvas k(16);
    Ring(k.p, false);
    const double r = 4.6;
    Ball(k.p, kMid, r, {QColor(255, 242, 198), QColor(228, 194, 122), QColor(116, 86, 40)},
         [r](QPainter& p) {
             Stripe(p, kMid, r, -1.2, 1.2, QColor(190, 148, 80, 140));
             Stripe(p, kMid, r, 1.4, 1.2, QColor(180, 138, 70, 140));
         });
    Ring(k.p, true);
    return k.Finish(16, true);
}

QImage Uranus() {
    Canvas k(16);
    const double r = 5.8;
    Ball(k.p, kMid, r, {QColor(224, 255, 255), QColor(122, 212, 222), QColor(18, 84, 106)},
         [r](QPainter& p) { Stripe(p, kMid, r, -4.2, 3.0, QColor(240, 255, 255, 80)); });
    return k.Finish(16, true);
}

QImage Neptune() {
    Canvas k(16);
    const double r = 5.4;
    Ball(k.p, kMid, r, {QColor(156, 194, 255), QColor(58, 102, 218), QColor(10, 24, 94)},
         [r](QPainter& p) {
             Stripe(p, kMid, r, -2.2, 1.4, QColor(28, 58, 168, 150));
             Blob(p, kMid + QPointF(-1.6, 1.4), 1.3, 0.8, QColor(10, 22, 84, 200));
             Blob(p, kMid + QPointF(-0.6, 2.8), 1.2, 0.35, QColor(236, 246, 255, 150));
         });
    return k.Finish(16, true);
}

QImage Pluto() {
    Canvas k(16);
    Ball(k.p, kOddMid, 3.5, {QColor(240, 222, 198), QColor(170, 134, 104), QColor(60, 40, 28)},
         [](QPainter& p) {
             Blob(p, kOddMid + QPointF(0.8, 1.0), 1.3, 1.1, QColor(255, 244, 226, 150));
             Blob(p, kOddMid + QPointF(-1.4, -0.8), 1.2, 0.7, QColor(70, 40, 24, 110));
         });
    return k.Finish(16, true);
}

QImage Moon() {
    Canvas k(9);
    const QPointF c(4.5, 4.5);
    Ball(k.p, c, 4.3, {QColor(246, 246, 240), QColor(182, 182, 176), QColor(72, 72, 74)},
         [c](QPainter& p) {
             Blob(p, c + QPointF(-1.2, -1.0), 1.3, 1.0, QColor(70, 70, 78, 100));
             Blob(p, c + QPointF(1.0, -1.6), 0.9, 0.7, QColor(70, 70, 78, 90));
             Blob(p, c + QPointF(0.4, 0.8), 1.1, 0.8, QColor(70, 70, 78, 90));
         });
    return k.Finish(9, true);
}

QImage Sun() {
    Canvas k(27);
    QPainter& p = k.p;
    const QPointF c(13.5, 13.5);
    const double r = 9.0;
    p.setPen(Qt::NoPen);
    // Twelve rays, long and short in turn, behind the disc.
    for (int i = 0; i < 12; ++i) {
        const double a = M_PI * 2 * i / 12 + M_PI / 12;
        const double len = (i % 2 ? 11.6 : 13.3);
        const double half = M_PI / 16;
        QPainterPath ray;
        ray.moveTo(c + QPointF(std::cos(a - half), std::sin(a - half)) * (r - 0.5));
        ray.lineTo(c + QPointF(std::cos(a), std::sin(a)) * len);
        ray.lineTo(c + QPointF(std::cos(a + half), std::sin(a + half)) * (r - 0.5));
        ray.closeSubpath();
        QRadialGradient fade(c, len);
        fade.setColorAt(0.6, QColor(255, 214, 90));
        fade.setColorAt(1, QColor(248, 150, 30));
        p.setBrush(fade);
        p.drawPath(ray);
    }
    p.save();
    p.setClipPath(Disc(c, r));
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    QRadialGradient body(c + QPointF(-1.5, -1.8), 1.3 * r);
    body.setColorAt(0, QColor(255, 255, 232));
    body.setColorAt(0.45, QColor(255, 222, 96));
    body.setColorAt(1, QColor(236, 122, 16));
    p.fillRect(box, body);
    // Faint granulation, then a darker limb: a star has no night side.
    for (int i = 0; i < 10; ++i) {
        const double a = i * 2.3;
        const double d = r * (0.25 + 0.065 * i);
        Blob(p, c + QPointF(d * std::cos(a), d * std::sin(a)), 1.2, 1.0, QColor(255, 250, 220, 45));
    }
    QRadialGradient limb(c, r);
    limb.setColorAt(0.72, QColor(210, 80, 0, 0));
    limb.setColorAt(1, QColor(210, 80, 0, 120));
    p.fillRect(box, limb);
    p.restore();
    return k.Finish(27, true);
}

// The window's icon: the Sun among three orbits on a round patch of night sky.
QImage Icon() {
    Canvas k(32);
    QPainter& p = k.p;
    const QPointF c(16, 16);
    QRadialGradient sky(c, 15.6);
    sky.setColorAt(0, QColor(26, 30, 70));
    sky.setColorAt(1, QColor(6, 8, 26));
    p.setBrush(sky);
    p.setPen(QPen(QColor(150, 160, 210), 0.9));
    p.drawEllipse(c, 15.2, 15.2);
    p.setPen(Qt::NoPen);
    for (const QPointF star : {QPointF(6.5, 9), QPointF(25, 6.8), QPointF(9, 25.5), QPointF(27, 21)})
        Blob(p, star, 0.45, 0.45, QColor(230, 236, 255, 220));
    struct Orbit {
        double radius, angle, body;
        QColor colour, planet;
    };
    const Orbit orbits[] = {
        {6.0, 300, 1.5, QColor(204, 150, 60), QColor(255, 224, 150)},
        {9.4, 135, 1.9, QColor(70, 90, 200), QColor(110, 170, 255)},
        {12.8, 215, 1.7, QColor(190, 60, 30), QColor(240, 120, 70)},
    };
    for (const Orbit& o : orbits) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(o.colour, 0.8));
        p.drawEllipse(c, o.radius, o.radius);
    }
    p.setPen(Qt::NoPen);
    for (const Orbit& o : orbits) {
        const double a = o.angle * M_PI / 180;
        const QPointF at = c + QPointF(std::sin(a), -std::cos(a)) * o.radius;
        QRadialGradient ball(at + QPointF(-0.4, -0.5), o.body * 1.4);
        ball.setColorAt(0, o.planet);
        ball.setColorAt(1, o.colour.darker(220));
        p.setBrush(ball);
        p.drawEllipse(at, o.body, o.body);
    }
    QRadialGradient glow(c, 4.6);
    glow.setColorAt(0, QColor(255, 255, 220));
    glow.setColorAt(0.55, QColor(255, 210, 70));
    glow.setColorAt(0.8, QColor(246, 140, 20));
    glow.setColorAt(1, QColor(246, 140, 20, 0));
    p.setBrush(glow);
    p.drawEllipse(c, 4.6, 4.6);
    return k.Finish(32, false);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) Fail(QStringLiteral("usage: render_bodies <art/bodies folder> <scratch folder>"));
    const QString art = QDir(args[1]).absolutePath();
    const QString work = QDir(args[2]).absolutePath();
    const QImage bodies[11] = {Earth(),  Mercury(), Venus(),   Mars(), Jupiter(), Saturn(),
                               Uranus(), Neptune(), Pluto(),   Moon(), Sun()};
    for (int i = 0; i < 11; ++i) Save(bodies[i], work + QStringLiteral("/body%1.png").arg(i));
    Save(Icon(), art + QStringLiteral("/solar_icon.png"));
    return 0;
}
