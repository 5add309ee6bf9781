// An ordered list of pictures from the resources, taken by position (1-based).
// Pixels of the mask colour are transparent.
#pragma once

#include <QColor>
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

}  // namespace velmora
