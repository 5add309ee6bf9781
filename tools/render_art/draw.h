// Small drawing helpers shared by the picture families.
#pragma once

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace art {

// Where the hand-written sources live (art/src); set once by main().
void SetSourceDir(const QString& dir);

// A transparent canvas of the given pixel size.
QImage Blank(int width, int height);

// An SVG from art/src drawn into `box` (in the units of `transform`) on a new transparent
// canvas the size of `like`. Stops the program if the file does not parse,
// so a broken source can never leave an empty picture behind.
QImage SvgLayer(const QString& file, const QImage& like, const QTransform& transform,
                const QRectF& box);

// The same SVG drawn straight onto an existing painter.
void DrawSvg(QPainter& painter, const QString& file, const QRectF& box);

// Keeps the coverage of `mask` and replaces its colour by `brush`, whose coordinates are
// in the units of `transform`.
QImage Tint(const QImage& mask, const QBrush& brush, const QTransform& transform);

// Grows the coverage of `mask` by about `radius` pixels in every direction.
QImage Spread(const QImage& mask, double radius);

// A soft box blur of about `radius` pixels (three passes, so close to Gaussian).
QImage Blur(const QImage& image, int radius);

// A glyph mask painted as gold line work with a dark halo behind it, so it reads on any
// background. `halo` is the halo width in pixels.
void PaintGlyph(QPainter& painter, const QImage& mask, const QTransform& transform,
                const QBrush& face, const QColor& haloColor, double halo);

// The display code treats this exact colour as transparent in the picture lists; pictures
// meant to be opaque must not contain it. Moves any such pixel one step in red.
void AvoidMaskColour(QImage& image);

// Stops the program with a message (sources and outputs are not optional).
[[noreturn]] void Fail(const QString& message);

// Saves, creating the folder, and stops on failure. The format follows the suffix.
void Save(const QImage& image, const QString& path);
// Also writes the picture's pixels as raw RGBA bytes, row by row, beside it (".rgba" for
// the suffix): the program shows these at start-up without any image decoder.
void SaveWithRawCopy(const QImage& image, const QString& path);

}  // namespace art
