#include "platform/rtf/rich_text_box.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QPalette>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <algorithm>

#include "platform/print/printing.h"
#include "platform/rtf/rtf_reader.h"

namespace velmora {
namespace {

// The documents are a few kilobytes; anything past this is not one of them
// and is refused rather than read into memory.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

}  // namespace

RichTextBox::RichTextBox(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // Read-only, but the reader may still select and copy with the keyboard.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

bool RichTextBox::LoadFile(const QString& path) {
    // Only regular files: a device or a pipe could block or never end.
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileBytes) return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxFileBytes) return false;
    const auto [doc, height] = Build(bytes);
    if (height.least > kTallestText) {
        delete doc;
        return false;
    }
    Show(doc, height);
    return true;
}

void RichTextBox::SetRtf(const QByteArray& rtf) {
    const auto [doc, height] = Build(rtf);
    Show(doc, height);
}

std::pair<QTextDocument*, TextHeight> RichTextBox::Build(const QByteArray& rtf) {
    // Built apart from the box and then put in place: a document the box shows
    // would be laid out again at every step of a large load.
    auto* doc = new QTextDocument(this);
    doc->setUndoRedoEnabled(false);
    doc->setDefaultFont(font());
    const TextHeight height = ReadRichText(rtf, *doc);
    return {doc, height};
}

void RichTextBox::Show(QTextDocument* doc, const TextHeight& height) {
    // The box owns the documents it builds, and setDocument leaves the one it
    // replaces alive: that one is deleted here. (The edit's first document is
    // its own, and setDocument deletes it.)
    paged_ = NeedsPages(height);
    QTextDocument* old = document()->parent() == this ? document() : nullptr;
    setDocument(doc);
    delete old;
    KeepPagesFinite();
    // A new document is read from its top.
    setTextCursor(QTextCursor(doc));
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void RichTextBox::KeepPagesFinite() {
    // The box sets a page of no height whenever it lays the text out anew.
    const QSizeF page = document()->pageSize();
    if (paged_ && page.height() != kPageHeight)
        document()->setPageSize(QSizeF(page.width(), kPageHeight));
}

void RichTextBox::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    KeepPagesFinite();
}

QString RichTextBox::Text() const {
    return TextBetween(0, document()->characterCount() - 1);
}

QString RichTextBox::TextBetween(int from, int to) const {
    QString out;
    const QTextBlock first = document()->findBlock(from);
    for (QTextBlock b = first; b.isValid() && b.position() <= to; b = b.next()) {
        if (b != first && b.userState() != kContinuedParagraph) out += QStringLiteral("\r\n");
        const int start = std::max(from, b.position());
        const int end = std::min(to, b.position() + b.length() - 1);
        if (end > start) out += b.text().mid(start - b.position(), end - start);
    }
    out.replace(QChar::LineSeparator, QStringLiteral("\r\n"));
    return out;
}

QMimeData* RichTextBox::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    auto* data = new QMimeData;
    if (!selection.hasSelection()) return data;
    data->setText(TextBetween(selection.selectionStart(), selection.selectionEnd()));
    // The rich form from a copy of the selection whose blocks are joined where
    // the box split a paragraph: from the last, so that the numbers of those
    // before it stay as they are.
    QTextDocument copy;
    QTextCursor(&copy).insertFragment(selection.selection());
    const QTextBlock first = document()->findBlock(selection.selectionStart());
    const QTextBlock last = document()->findBlock(selection.selectionEnd());
    for (QTextBlock b = last; b.isValid() && b != first; b = b.previous()) {
        if (b.userState() != kContinuedParagraph) continue;
        QTextCursor join(copy.findBlockByNumber(b.blockNumber() - first.blockNumber()));
        join.deletePreviousChar();
    }
    data->setHtml(copy.toHtml());
    return data;
}

void RichTextBox::SetBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Base, color);
    setPalette(p);
}

bool RichTextBox::Print(QPrinter* printer) {
    return printer && PrintTextEdit(*printer, *this);
}

void RichTextBox::keyPressEvent(QKeyEvent* event) {
    // Esc closes the window and Enter presses its default button; the box has
    // no use for either, so they go on to the window.
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->ignore();
            return;
        default:
            QTextEdit::keyPressEvent(event);
    }
}

}  // namespace velmora
