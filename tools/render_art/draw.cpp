#include "draw.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace art {

namespace {

QString g_sourceDir;

QSvgRenderer& Renderer(const QString& file) {
    static std::map<QString, std::unique_ptr<QSvgRenderer>> cache;
    auto found = cache.find(file);
    if (found != cache.end()) return *found->second;
    const QString path = g_sourceDir + QLatin1Char('/') + file;
    if (!QFileInfo::exists(path)) Fail(QStringLiteral("missing source %1").arg(path));
    auto renderer = std::make_unique<QSvgRenderer>(path);
    if (!renderer->isValid()) Fail(QStringLiteral("cannot parse %1").arg(path));
    return *cache.emplace(file, std::move(renderer)).first->second;
}

// One horizontal or vertical pass of a running-sum box blur over premultiplied pixels.
void BoxPass(std::vector<float>& px, int w, int h, int radius, bool horizontal) {
    const int len = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    std::vector<float> line(static_cast<size_t>(len) * 4);
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float* {
            const int x = horizontal ? i : l;
            const int y = horizontal ? l : i;
            return &px[(static_cast<size_t>(y) * w + x) * 4];
        };
        for (int i = 0; i < len; ++i)
            for (int c = 0; c < 4; ++c) line[static_cast<size_t>(i) * 4 + c] = at(i)[c];
        for (int i = 0; i < len; ++i) {
            float sum[4] = {0, 0, 0, 0};
            for (int k = -radius; k <= radius; ++k) {
                const int j = i + k;
                if (j < 0 || j >= len) continue;  // outside counts as transparent
                for (int c = 0; c < 4; ++c) sum[c] += line[static_cast<size_t>(j) * 4 + c];
            }
            for (int c = 0; c < 4; ++c) at(i)[c] = sum[c] / float(2 * radius + 1);
        }
    }
}

}  // namespace

void SetSourceDir(const QString& dir) { g_sourceDir = dir; }

void Fail(const QString& message) {
    std::fprintf(stderr, "render_art: %s\n", qPrintable(message));
    std::exit(1);
}

QImage Blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage SvgLayer(const QString& file, const QImage& like, const QTransform& transform,
                const QRectF& box) {
    QImage layer = Blank(like.width(), like.height());
    QPainter p(&layer);
    p.setRenderHint(QPainter::Antialiasing);
    p.setTransform(transform);
    Renderer(file).render(&p, box);
    return layer;
}

void DrawSvg(QPainter& painter, const QString& file, const QRectF& box) {
    Renderer(file).render(&painter, box);
}

QImage Tint(const QImage& mask, const QBrush& brush, const QTransform& transform) {
    QImage out = mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&out);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.setTransform(transform);
    const QRectF all = transform.inverted().mapRect(QRectF(out.rect()));
    p.fillRect(all.adjusted(-2, -2, 2, 2), brush);
    return out;
}

QImage Spread(const QImage& mask, double radius) {
    QImage out = Blank(mask.width(), mask.height());
    QPainter p(&out);
    const int steps = std::max(8, int(std::ceil(radius * 8)));
    for (int i = 0; i < steps; ++i) {
        const double a = 2 * M_PI * i / steps;
        p.drawImage(QPointF(radius * std::cos(a), radius * std::sin(a)), mask);
    }
    for (double r = radius / 2; r > 0.2; r /= 2)
        for (int i = 0; i < 8; ++i) {
            const double a = 2 * M_PI * i / 8;
            p.drawImage(QPointF(r * std::cos(a), r * std::sin(a)), mask);
        }
    p.drawImage(0, 0, mask);
    return out;
}

QImage Blur(const QImage& image, int radius) {
    if (radius <= 0) return image;
    const QImage src = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width();
    const int h = src.height();
    std::vector<float> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float* d = &px[(static_cast<size_t>(y) * w + x) * 4];
            d[0] = qRed(row[x]);
            d[1] = qGreen(row[x]);
            d[2] = qBlue(row[x]);
            d[3] = qAlpha(row[x]);
        }
    }
    for (int pass = 0; pass < 3; ++pass) {
        BoxPass(px, w, h, radius, true);
        BoxPass(px, w, h, radius, false);
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float* s = &px[(static_cast<size_t>(y) * w + x) * 4];
            auto c = [](float v) { return std::clamp(int(std::lround(v)), 0, 255); };
            const int a = c(s[3]);
            row[x] = qRgba(std::min(c(s[0]), a), std::min(c(s[1]), a), std::min(c(s[2]), a), a);
        }
    }
    return out;
}

void PaintGlyph(QPainter& painter, const QImage& mask, const QTransform& transform,
                const QBrush& face, const QColor& haloColor, double halo) {
    const QTransform saved = painter.transform();
    painter.resetTransform();
    if (halo > 0) {
        const QImage grown = Blur(Spread(mask, halo), std::max(1, int(std::lround(halo / 2))));
        painter.drawImage(0, 0, Tint(grown, haloColor, QTransform()));
    }
    painter.drawImage(0, 0, Tint(mask, face, transform));
    painter.setTransform(saved);
}

void AvoidMaskColour(QImage& image) {
    const QRgb mask = qRgb(192, 192, 192);
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] | 0xff000000u) == mask) row[x] = qRgb(193, 192, 192);
    }
}

void Save(const QImage& image, const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage out = image;
    // Qt writes 24-bit BMP from an opaque 32-bit image.
    if (path.endsWith(QLatin1String(".bmp"))) out = image.convertToFormat(QImage::Format_RGB32);
    if (!out.save(path)) Fail(QStringLiteral("cannot write %1").arg(path));
}

void SaveWithRawCopy(const QImage& image, const QString& path) {
    Save(image, path);
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QFile raw(QFileInfo(path).path() + QLatin1Char('/') + QFileInfo(path).completeBaseName() +
              QStringLiteral(".rgba"));
    if (!raw.open(QIODevice::WriteOnly)) Fail(QStringLiteral("cannot write %1").arg(raw.fileName()));
    for (int y = 0; y < rgba.height(); ++y)
        raw.write(reinterpret_cast<const char*>(rgba.constScanLine(y)), qint64(rgba.width()) * 4);
}

}  // namespace art
