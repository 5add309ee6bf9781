// The map's figures as read from outlines.txt.
#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

namespace worldmap {

enum class Kind { Land, Lake, Border };

// One figure: x is the longitude and y the latitude, in degrees.
struct Figure {
    Kind kind = Kind::Land;
    QString name;
    QVector<QPointF> points;
};

// Reads every figure of the file; on a malformed line sets error (with the line number)
// and returns what was read before it.
QVector<Figure> ReadOutlines(const QString& path, QString* error);

}  // namespace worldmap
