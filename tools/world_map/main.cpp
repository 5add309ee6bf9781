// Draws the world map of the latitude picker from outlines.txt.
//   world_map OUTLINES OUT.png [SCALE]
// The map is 308 x 186 pixels (SCALE enlarges it, for looking at the drawing only). Its
// vertical scale is fixed by the picker, which turns the pointer's height into a latitude:
// the equator on row 93, 90 degrees of latitude to 1600 twips (106.7 pixels), so the top
// and bottom rows lie near 78.5 degrees north and south. Longitudes run evenly across the
// whole width, from 180 west at the left edge to 180 east at the right one.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>

#include "outlines.h"

namespace {

using worldmap::Figure;
using worldmap::Kind;

constexpr int kWidth = 308;
constexpr int kHeight = 186;
constexpr double kEquatorRow = 93;                   // 1395 twips at 15 twips a pixel
constexpr double kPixelsPerDegreeY = 1600.0 / 90 / 15;
constexpr double kPixelsPerDegreeX = kWidth / 360.0;

const QColor kSea(0xc4, 0xe4, 0xf6);
const QColor kGraticule(0xa6, 0xcf, 0xea);
const QColor kEquator(0x7f, 0xb6, 0xdc);
const QColor kLand(0x9f, 0xcf, 0x7c);
const QColor kCoast(0x5a, 0x8c, 0x62);
const QColor kBorder(0x6b, 0x8e, 0x4f);

// The middle of the row that the picker reads as the latitude lies at the latitude, so a
// coast is drawn where the pointer reports it.
QPointF Project(const QPointF& lonLat, double scale) {
    return QPointF((lonLat.x() + 180) * kPixelsPerDegreeX * scale,
                   (kEquatorRow + 0.5 - lonLat.y() * kPixelsPerDegreeY) * scale);
}

// A figure as drawn, and again one turn to the west when it runs past 180 degrees east.
QVector<QPolygonF> Copies(const Figure& f, double scale) {
    QVector<QPolygonF> copies;
    double east = -1000;
    for (const QPointF& p : f.points) east = std::max(east, p.x());
    for (double shift : {0.0, -360.0}) {
        if (shift < 0 && east <= 180) break;
        QPolygonF poly;
        for (const QPointF& p : f.points) poly << Project(p + QPointF(shift, 0), scale);
        copies.push_back(poly);
    }
    return copies;
}

QPainterPath Area(const QVector<Figure>& figures, Kind kind, double scale) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const Figure& f : figures)
        if (f.kind == kind)
            for (const QPolygonF& poly : Copies(f, scale)) path.addPolygon(poly), path.closeSubpath();
    // One outline round each land mass: figures that touch (the Americas at Panama, Africa
    // and Asia at Suez) meet without a coast between them.
    return path.simplified();
}

// Grid lines sit on whole rows and columns so that they stay one crisp pixel wide.
void DrawGraticule(QPainter& p, double scale) {
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = qRound(kWidth * scale), h = qRound(kHeight * scale);
    const int thick = std::max(1, qRound(scale));
    for (int lon = -165; lon <= 165; lon += 15) {
        const int x = int(std::floor((lon + 180) * kPixelsPerDegreeX)) * thick;
        p.fillRect(QRect(x, 0, thick, h), kGraticule);
    }
    for (int lat = -75; lat <= 75; lat += 15) {
        const int y = int(std::lround(kEquatorRow - lat * kPixelsPerDegreeY)) * thick;
        p.fillRect(QRect(0, y, w, thick), lat == 0 ? kEquator : kGraticule);
    }
}

QImage Draw(const QVector<Figure>& figures, double scale) {
    QImage image(qRound(kWidth * scale), qRound(kHeight * scale), QImage::Format_RGB32);
    image.fill(kSea);
    QPainter p(&image);
    DrawGraticule(p, scale);

    const QPainterPath land = Area(figures, Kind::Land, scale);
    const QPainterPath lakes = Area(figures, Kind::Lake, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    p.setBrush(kLand);
    p.drawPath(land);

    // Borders stop at the coast and under the lakes.
    p.save();
    p.setClipPath(land.subtracted(lakes));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kBorder, 0.75 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const Figure& f : figures)
        if (f.kind == Kind::Border)
            for (const QPolygonF& line : Copies(f, scale)) p.drawPolyline(line);
    p.restore();

    p.setPen(Qt::NoPen);
    p.setBrush(kSea);
    p.drawPath(lakes);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kCoast, 0.6 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(land);
    p.drawPath(lakes);
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: world_map OUTLINES OUT.png [SCALE]\n");
        return 2;
    }
    const double scale = argc > 3 ? std::atof(argv[3]) : 1.0;
    QString error;
    const QVector<Figure> figures = worldmap::ReadOutlines(QString::fromLocal8Bit(argv[1]), &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "world_map: %s\n", qPrintable(error));
        return 1;
    }
    if (!(scale >= 1) || !Draw(figures, scale).save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "world_map: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
