// The read-only rich-text box of the document viewer, the summary viewer and the
// main window's hidden reader of documents.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>
#include <QTextEdit>
#include <utility>

#include "platform/rtf/rtf_reader.h"

class QMimeData;
class QPrinter;

namespace velmora {

class RichTextBox : public QTextEdit {
public:
    explicit RichTextBox(QWidget* parent = nullptr);

    // Replaces the whole content with the file's (RTF, or plain text when it is
    // not RTF). False, with the content unchanged, when the file cannot be read
    // or holds more lines than the box can lay out (tens of millions of pixels).
    bool LoadFile(const QString& path);
    // Replaces the whole content with an RTF document or fragment. Each load
    // puts a new document() in place.
    void SetRtf(const QByteArray& rtf);
    // The plain text, "\r\n" between paragraphs and at each line break.
    QString Text() const;
    void SetBackColor(const QColor& color);
    // The selection alone when the printer asks for it, otherwise the whole
    // document. False when the pages did not reach the printer's queue or file.
    bool Print(QPrinter* printer);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // What is copied or dragged is the selection as Text() gives it, a
    // paragraph kept in several blocks joined again, in plain and rich form.
    QMimeData* createMimeDataFromSelection() const override;

private:
    // The plain text from one position of the document to another, as Text().
    QString TextBetween(int from, int to) const;
    // A new document read from the bytes, and how tall it can stand.
    std::pair<QTextDocument*, TextHeight> Build(const QByteArray& rtf);
    void Show(QTextDocument* doc, const TextHeight& height);
    void KeepPagesFinite();

    bool paged_ = false;  // laid out in pages Qt can count (NeedsPages)
};

}  // namespace velmora
