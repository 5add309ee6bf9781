// The major arcana: a framed card with its numeral, an emblem panel and its name.
// Drawn at its real size, pixel for pixel, so the small lettering stays sharp.
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>

#include "draw.h"
#include "families.h"

namespace art {

namespace {

constexpr int kWidth = 60;
constexpr int kHeight = 118;
const QRect kPanel(3, 16, 54, 68);  // emblem picture
const QRect kLabel(3, 87, 54, 27);  // name plate
const char* const kNameFamily = "DejaVu Sans";

struct Card {
    QStringList lines;  // the name as laid out on the plate
    QColor skyTop, skyBottom;
};

const Card kCards[22] = {
    {{"The", "Fool"}, QColor(58, 110, 170), QColor(20, 40, 90)},
    {{"The", "Magus"}, QColor(120, 40, 60), QColor(40, 10, 30)},
    {{"The", "Priestess"}, QColor(40, 70, 130), QColor(10, 18, 50)},
    {{"The", "Empress"}, QColor(70, 110, 70), QColor(20, 44, 30)},
    {{"The", "Emperor"}, QColor(150, 80, 40), QColor(60, 20, 10)},
    {{"The", "Hierophant"}, QColor(90, 60, 120), QColor(30, 16, 50)},
    {{"The", "Lovers"}, QColor(130, 70, 120), QColor(40, 20, 60)},
    {{"The", "Chariot"}, QColor(70, 90, 130), QColor(20, 26, 56)},
    {{"Adjustment"}, QColor(50, 110, 110), QColor(12, 40, 46)},
    {{"The", "Hermit"}, QColor(60, 50, 90), QColor(14, 10, 30)},
    {{"The Wheel", "of Fortune"}, QColor(110, 60, 150), QColor(36, 16, 70)},
    {{"Lust"}, QColor(150, 50, 40), QColor(56, 10, 16)},
    {{"The Hanged", "Man"}, QColor(40, 90, 120), QColor(10, 30, 50)},
    {{"Death"}, QColor(60, 60, 70), QColor(14, 14, 22)},
    {{"Art"}, QColor(60, 100, 150), QColor(30, 20, 70)},
    {{"The", "Devil"}, QColor(80, 30, 40), QColor(20, 6, 10)},
    {{"The", "Tower"}, QColor(70, 40, 90), QColor(16, 8, 30)},
    {{"The", "Star"}, QColor(30, 60, 130), QColor(8, 16, 50)},
    {{"The", "Moon"}, QColor(40, 50, 100), QColor(8, 10, 36)},
    {{"The", "Sun"}, QColor(220, 130, 40), QColor(150, 50, 20)},
    {{"The", "Aeon"}, QColor(130, 50, 50), QColor(40, 14, 30)},
    {{"The", "Universe"}, QColor(40, 40, 100), QColor(10, 10, 40)},
};

QString Roman(int n) {
    if (n == 0) return QStringLiteral("0");  // the Fool stands outside the count
    static const std::pair<int, const char*> kParts[] = {
        {10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    QString out;
    for (const auto& [value, letters] : kParts)
        while (n >= value) {
            out += QLatin1String(letters);
            n -= value;
        }
    return out;
}

QFont Lettering(const QString& family, int pixels, bool bold) {
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Vertical hinting only: crisp baselines, yet true widths for narrowing a line.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Sets one line centred in `box`. A long word is first narrowed (down to 80 %), then set
// smaller, since height is what keeps lettering this small legible.
void Line(QPainter& p, const QRect& box, const QString& text, int pixels) {
    const double room = box.width() - 2;
    for (int px = pixels;; --px) {
        QFont f = Lettering(QString::fromLatin1(kNameFamily), px, true);
        const double width = QFontMetricsF(f).horizontalAdvance(text);
        const double squeeze = std::min(1.0, room / width);
        if (squeeze >= 0.8 || px <= 7) {
            p.save();
            p.setFont(f);
            p.translate(box.center().x() + 0.5, box.top());
            p.scale(squeeze, 1);
            const double w = box.width() / squeeze;
            p.drawText(QRectF(-w / 2, 0, w, box.height()), Qt::AlignCenter, text);
            p.restore();
            return;
        }
    }
}

void Frame(QPainter& p, const QRect& r, const QColor& colour) {
    p.setPen(QPen(colour, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(r).adjusted(-0.5, -0.5, 0.5, 0.5));
}

QImage Render(int number) {
    const Card& card = kCards[number];
    QImage img(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // Card body with a gold edge; the rounded corners fall away to the black display.
    QLinearGradient body(0, 0, 0, kHeight);
    body.setColorAt(0, QColor(40, 24, 66));
    body.setColorAt(1, QColor(18, 10, 34));
    p.setPen(QPen(QColor(214, 170, 80), 1));
    p.setBrush(body);
    p.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 3, 3);

    // Numeral.
    p.setFont(Lettering(QStringLiteral("DejaVu Serif"), 11, true));
    p.setPen(QColor(250, 216, 120));
    p.drawText(QRect(0, 2, kWidth, 14), Qt::AlignCenter, Roman(number));

    // Emblem on its sky.
    QLinearGradient sky(0, kPanel.top(), 0, kPanel.bottom());
    sky.setColorAt(0, card.skyTop);
    sky.setColorAt(1, card.skyBottom);
    p.fillRect(kPanel, sky);
    p.save();
    p.setClipRect(kPanel);
    // The emblems are drawn for a 52 x 68 panel; centre them rather than stretch.
    DrawSvg(p, QStringLiteral("emblems/card%1.svg").arg(number, 2, 10, QLatin1Char('0')),
            QRectF(kPanel.center().x() + 0.5 - 26, kPanel.top(), 52, 68));
    p.restore();
    Frame(p, kPanel, QColor(214, 170, 80));

    // Name plate: dark ink on parchment reads best at this size.
    QLinearGradient parchment(0, kLabel.top(), 0, kLabel.bottom());
    parchment.setColorAt(0, QColor(250, 240, 210));
    parchment.setColorAt(1, QColor(230, 212, 168));
    p.fillRect(kLabel, parchment);
    Frame(p, kLabel, QColor(214, 170, 80));
    p.setPen(QColor(44, 22, 8));
    if (card.lines.size() == 1) {
        Line(p, kLabel, card.lines[0], 11);
    } else {
        // A short first line ("The") is set smaller, as a lead-in to the name.
        const bool lead = card.lines[0].size() <= 3;
        const QRect top(kLabel.left(), kLabel.top() + 1, kLabel.width(), lead ? 10 : 13);
        const QRect bottom(kLabel.left(), top.bottom() + 1, kLabel.width(),
                           kLabel.bottom() - top.bottom() - 1);
        Line(p, top, card.lines[0], lead ? 9 : 10);
        Line(p, bottom, card.lines[1], lead ? 11 : 10);
    }
    p.end();
    AvoidMaskColour(img);
    return img;
}

}  // namespace

void RenderCards(const Outputs& out) {
    for (int i = 0; i < 22; ++i)
        Save(Render(i), out.art + QStringLiteral("/cards/card%1.bmp").arg(i, 2, 10, QLatin1Char('0')));
}

}  // namespace art
