// What a PDF file the program printed holds: its page count, its text page by
// page and its title, the last two read by the PDF tools of poppler-utils.
// Print jobs run beside the windows; a file is whole once they are done.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThreadPool>

namespace velmora::testing {

// Until every print job has been answered, and the answer has reached the
// window that sent it.
inline void WaitForPrintJobs() {
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

// -1 when the file is missing or is no PDF.
inline int PdfPages(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = f.readAll();
    if (!pdf.startsWith("%PDF")) return -1;
    // The page tree's count; the file has no other.
    const auto m = QRegularExpression(QStringLiteral("/Count (\\d+)")).match(QString::fromLatin1(pdf));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A poppler tool's output for the file, or "<tool: why>" when it gave none.
inline QString PdfTool(const char* tool, const QStringList& args) {
    QProcess p;
    p.start(QString::fromLatin1(tool), args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1: %2 %3>")
            .arg(QString::fromLatin1(tool), p.errorString(), QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page, in reading order.
inline QStringList PdfPageTexts(const QString& path) {
    QStringList pages = PdfTool("pdftotext", {path, QStringLiteral("-")}).split(QChar(u'\f'));
    // The tool ends every page with a form feed, the last one too.
    if (pages.size() > 1 && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

// The words of a text, whatever blanks and line breaks stand between them.
inline QStringList Words(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

// The document title the file carries, blanks and all; empty when it has none.
inline QString PdfTitle(const QString& path) {
    const QString info = PdfTool("pdfinfo", {path});
    if (info.startsWith('<')) return info;
    // The values stand in one column, after their labels and padding; the
    // page count's, a bare number, shows where.
    const QStringList lines = info.split(QLatin1Char('\n'));
    qsizetype column = -1;
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("Pages:")))
            column = line.indexOf(QRegularExpression(QStringLiteral("\\d")));
    for (const QString& line : lines)
        if (column > 0 && line.startsWith(QLatin1String("Title:"))) return line.mid(column);
    return QString();
}

}  // namespace velmora::testing
