#include "platform/widgets/image_list.h"

#include <QBitmap>
#include <QFile>
#include <QImage>
#include <cstring>
#include <stdexcept>

namespace velmora {

ImageList::ImageList(QStringList paths, QColor mask)
    : paths_(std::move(paths)), mask_(mask), cache_(static_cast<std::size_t>(paths_.size())) {}

QPixmap ImageList::Picture(int position) const {
    if (position < 1 || position > Count()) throw std::out_of_range("image list position");
    QPixmap& slot = cache_[static_cast<std::size_t>(position - 1)];
    if (slot.isNull()) {
        QImage image(paths_[position - 1]);
        if (!image.isNull()) {
            image = image.convertToFormat(QImage::Format_ARGB32);
            const QRgb key = mask_.rgb() & 0xFFFFFF;
            for (int y = 0; y < image.height(); ++y) {
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int x = 0; x < image.width(); ++x)
                    if ((line[x] & 0xFFFFFF) == key) line[x] = 0;
            }
            slot = QPixmap::fromImage(image);
        }
    }
    return slot;
}

QImage RawPicture(const QString& path, int width, int height) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QImage();
    const QByteArray bytes = file.readAll();
    if (bytes.size() != qsizetype(width) * height * 4) return QImage();
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + qsizetype(y) * width * 4,
                    std::size_t(width) * 4);
    return image;
}

QIcon ProgramIcon() {
    // One picture for every window: a new one at each opening of a window
    // would add its scaled copies to the pixmap cache. Kept to the end, like
    // the windows' forms.
    static const QIcon* const icon = new QIcon(
        QPixmap::fromImage(RawPicture(QStringLiteral(":/art/icon32.rgba"), 32, 32)));
    return *icon;
}

}  // namespace velmora
