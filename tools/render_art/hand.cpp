// The hand cursor, drawn pixel by pixel in art/src/hand.txt: a cursor must be crisp, and at
// 32 pixels a hand-placed outline beats any smoothed vector drawing.
#include <QFile>
#include <QTextStream>

#include "draw.h"
#include "families.h"

namespace art {

void RenderHand(const Outputs& out) {
    QFile file(out.art + QStringLiteral("/src/hand.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) Fail(QStringLiteral("missing src/hand.txt"));
    QStringList rows;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (!line.startsWith(QLatin1Char('#'))) rows << line;
    }
    if (rows.size() != 32) Fail(QStringLiteral("hand.txt must have 32 rows, has %1").arg(rows.size()));
    QImage img(32, 32, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    for (int y = 0; y < 32; ++y) {
        if (rows[y].size() != 32) Fail(QStringLiteral("hand.txt row %1 is not 32 wide").arg(y));
        for (int x = 0; x < 32; ++x) {
            switch (rows[y][x].toLatin1()) {
            case 'X': img.setPixel(x, y, qRgba(0, 0, 0, 255)); break;
            case 'o': img.setPixel(x, y, qRgba(255, 255, 255, 255)); break;
            case '.': break;
            default: Fail(QStringLiteral("hand.txt row %1 has an unknown mark").arg(y));
            }
        }
    }
    SaveWithRawCopy(img, out.art + QStringLiteral("/hand.png"));
}

}  // namespace art
