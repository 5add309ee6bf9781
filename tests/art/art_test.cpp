// Checks the pictures compiled into the program: every one is there, in its format and at
// the exact size the windows lay out for it, and the ones drawn through the picture lists
// do not punch holes with the lists' mask colour.
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

#include "platform/widgets/image_list.h"

namespace {

constexpr QRgb kMask = 0xffc0c0c0;  // the picture lists show this colour as transparent
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kNavy = 0xff000080;  // background of the big sign's box

struct Family {
    QString folder, stem, format;
    int first, last, digits;
    QSize size;
    QRgb background;  // what the tile's corners must match
};

const Family kFamilies[] = {
    {"planets", "planet", "bmp", 0, 9, 1, {96, 96}, kBlack},
    {"planets_small", "planet", "gif", 0, 9, 1, {72, 72}, kBlack},
    {"signs", "sign", "bmp", 1, 12, 2, {96, 96}, kNavy},
    {"signs_small", "sign", "gif", 1, 12, 2, {72, 72}, kBlack},
    {"cards", "card", "bmp", 0, 21, 2, {60, 118}, kBlack},
};

QString PathOf(const Family& f, int i) {
    return QStringLiteral(":/art/%1/%2%3.%4")
        .arg(f.folder, f.stem)
        .arg(i, f.digits, 10, QLatin1Char('0'))
        .arg(f.format);
}

// Bits per pixel from a BMP's information header.
int BmpDepth(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray head = file.read(30);
    if (head.size() < 30 || !head.startsWith("BM")) return -1;
    return quint8(head[28]) | quint8(head[29]) << 8;
}

}  // namespace

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void listPictureIsOpaqueTile_data();
    void listPictureIsOpaqueTile();
    void familyPicturesAreDistinct();
    void handCursorPointsWithItsFingertipAtTheHotSpot();
    void rawCopiesHoldTheSamePixels();
};

void ArtTest::picture_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QSize>("size");
    for (const Family& f : kFamilies)
        for (int i = f.first; i <= f.last; ++i)
            QTest::newRow(qPrintable(PathOf(f, i))) << PathOf(f, i) << f.format << f.size;
    const std::pair<const char*, QSize> kSingles[] = {
        {"splash", {480, 289}}, {"logo", {96, 96}},   {"icon32", {32, 32}},
        {"icon256", {256, 256}}, {"hand", {32, 32}}, {"maker_logo", {82, 82}},
        {"clock32", {32, 32}},
    };
    for (const auto& [name, size] : kSingles) {
        const QString path = QStringLiteral(":/art/%1.png").arg(QLatin1String(name));
        QTest::newRow(qPrintable(path)) << path << QStringLiteral("png") << size;
    }
}

void ArtTest::picture() {
    QFETCH(QString, path);
    QFETCH(QString, format);
    QFETCH(QSize, size);
    QVERIFY2(QFile::exists(path), "not among the resources");
    QImageReader reader(path);
    QCOMPARE(QString::fromLatin1(reader.format()), format);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
    if (format == QLatin1String("bmp")) QCOMPARE(BmpDepth(path), 24);
}

void ArtTest::listPictureIsOpaqueTile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QRgb>("background");
    for (const Family& f : kFamilies)
        for (int i = f.first; i <= f.last; ++i)
            QTest::newRow(qPrintable(PathOf(f, i))) << PathOf(f, i) << f.background;
}

// These pictures fill their tile with the colour they are shown on, so not one pixel may be
// the mask grey (it would show as a hole) and the corners must blend into the display.
void ArtTest::listPictureIsOpaqueTile() {
    QFETCH(QString, path);
    QFETCH(QRgb, background);
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = image.pixel(x, y);
            if (px == kMask) QFAIL(qPrintable(QStringLiteral("mask grey at %1,%2").arg(x).arg(y)));
            if (qAlpha(px) != 255) QFAIL(qPrintable(QStringLiteral("not opaque at %1,%2").arg(x).arg(y)));
        }
    const int r = image.width() - 1;
    const int b = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        QCOMPARE(image.pixel(corner), background);
}

// A renderer that wrote one picture under every name would pass the checks above.
void ArtTest::familyPicturesAreDistinct() {
    for (const Family& f : kFamilies) {
        QList<QImage> seen;
        for (int i = f.first; i <= f.last; ++i) {
            const QImage image = QImage(PathOf(f, i)).convertToFormat(QImage::Format_RGB32);
            for (int j = 0; j < seen.size(); ++j)
                if (seen[j] == image)
                    QFAIL(qPrintable(QStringLiteral("%1 repeats %2")
                                         .arg(PathOf(f, i), PathOf(f, f.first + j))));
            seen << image;
        }
    }
}

// The program sets the cursor's hot spot to (9, 1); that must be the very tip of the
// raised finger: the highest opaque pixel, in the middle of the fingertip, with
// transparency all round the hand.
void ArtTest::handCursorPointsWithItsFingertipAtTheHotSpot() {
    const QImage hand = QImage(QStringLiteral(":/art/hand.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(hand.hasAlphaChannel());
    auto opaque = [&](int x, int y) { return qAlpha(hand.pixel(x, y)) == 255; };
    auto clear = [&](int x, int y) { return qAlpha(hand.pixel(x, y)) == 0; };
    QVERIFY(clear(0, 0) && clear(31, 0) && clear(31, 31) && clear(0, 31));
    for (int x = 0; x < 32; ++x) QVERIFY2(clear(x, 0), "something above the fingertip");
    QVERIFY(opaque(9, 1));
    QCOMPARE(hand.pixel(9, 1), kBlack);  // the outline, so the tip is seen on light and dark
    int left = 9, right = 9;
    while (left > 0 && opaque(left - 1, 1)) --left;
    while (right < 31 && opaque(right + 1, 1)) ++right;
    QCOMPARE(9 - left, right - 9);
    for (int x = 0; x < 32; ++x)
        if (x < left || x > right) QVERIFY2(clear(x, 1), "the top row holds more than the tip");
}

// The pictures start-up shows come from raw copies beside their PNGs; a copy
// left stale by a new rendering, or written in another byte order, shows here.
void ArtTest::rawCopiesHoldTheSamePixels() {
    for (const char* name : {"icon32", "hand"}) {
        const QImage png = QImage(QStringLiteral(":/art/%1.png").arg(QLatin1String(name)))
                               .convertToFormat(QImage::Format_RGBA8888);
        const QImage raw = velmora::RawPicture(QStringLiteral(":/art/%1.rgba").arg(QLatin1String(name)),
                                               png.width(), png.height());
        QVERIFY2(!raw.isNull(), name);
        QVERIFY2(raw == png, name);
    }
    QVERIFY(velmora::RawPicture(QStringLiteral(":/art/hand.rgba"), 32, 31).isNull());
}

QTEST_GUILESS_MAIN(ArtTest)
#include "art_test.moc"
