// An ordered list of pictures from the resources, taken by position (1-based).
// Pixels of the mask colour are transparent.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <vector>

namespace velmora {

class ImageList {
public:
    ImageList(QStringList paths, QColor mask);
    int Count() const { return static_cast<int>(paths_.size()); }
    // The picture at a position 1..Count(); loaded on first use.
    QPixmap Picture(int position) const;

private:
    QStringList paths_;
    QColor mask_;
    mutable std::vector<QPixmap> cache_;
};

// A picture kept as raw RGBA bytes, row by row, for the few that start-up
// shows: reading one needs no decoder, and each of Qt's decoders loads every
// image plugin before it starts. Null when the data is not of that size.
QImage RawPicture(const QString& path, int width, int height);

// The program's 32 x 32 icon, from its raw copy.
QIcon ProgramIcon();

}  // namespace velmora
