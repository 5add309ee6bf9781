#include "outlines.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace worldmap {

QVector<Figure> ReadOutlines(const QString& path, QString* error) {
    QVector<Figure> figures;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return figures;
    }
    QTextStream in(&file);
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QString word = line.section(QLatin1Char(' '), 0, 0);
        if (word == QLatin1String("land") || word == QLatin1String("lake") ||
            word == QLatin1String("border")) {
            Figure f;
            f.kind = word == QLatin1String("land")   ? Kind::Land
                     : word == QLatin1String("lake") ? Kind::Lake
                                                     : Kind::Border;
            f.name = line.section(QLatin1Char(' '), 1);
            figures.push_back(f);
            continue;
        }
        if (figures.isEmpty()) {
            *error = QStringLiteral("line %1: points before any figure").arg(lineNumber);
            return figures;
        }
        for (const QString& pair : line.split(blanks, Qt::SkipEmptyParts)) {
            const QStringList parts = pair.split(QLatin1Char(','));
            bool latOk = false, lonOk = false;
            const double lat = parts.size() == 2 ? parts[0].toDouble(&latOk) : 0;
            const double lon = parts.size() == 2 ? parts[1].toDouble(&lonOk) : 0;
            if (!latOk || !lonOk || lat < -90 || lat > 90 || lon < -180 || lon > 200) {
                *error = QStringLiteral("line %1: bad point \"%2\"").arg(lineNumber).arg(pair);
                return figures;
            }
            figures.back().points.push_back(QPointF(lon, lat));
        }
    }
    return figures;
}

}  // namespace worldmap
