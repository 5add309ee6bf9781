// The logo, the program icons and the maker's mark: plain SVG drawn at their sizes, with
// transparency around their shapes.
#include "draw.h"
#include "families.h"

namespace art {

namespace {

void Mark(const QString& source, int size, const QString& target, bool rawCopy = false) {
    QImage img = Blank(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    DrawSvg(p, source, QRectF(0, 0, size, size));
    p.end();
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
    rawCopy ? SaveWithRawCopy(argb, target) : Save(argb, target);
}

}  // namespace

void RenderMarks(const Outputs& out) {
    Mark(QStringLiteral("marks/logo.svg"), 96, out.art + QStringLiteral("/logo.png"));
    Mark(QStringLiteral("marks/icon.svg"), 256, out.art + QStringLiteral("/icon256.png"));
    // At 32 pixels the full drawing turns to mush; a simpler one is kept for that size.
    // The main window shows it at start-up, from its raw copy.
    Mark(QStringLiteral("marks/icon_small.svg"), 32, out.art + QStringLiteral("/icon32.png"), true);
    Mark(QStringLiteral("marks/maker_logo.svg"), 82, out.art + QStringLiteral("/maker_logo.png"));
    Mark(QStringLiteral("marks/clock_icon.svg"), 32, out.art + QStringLiteral("/clock32.png"));
}

}  // namespace art
