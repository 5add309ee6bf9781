// Our RTF reader: fills a QTextDocument from the bytes of a document or fragment.
// It only shows text: nothing that a document names is run, fetched or opened.
#pragma once

class QByteArray;
class QTextDocument;

namespace velmora {

// True when the bytes, after any blanks, open with a group: RTF with or without
// the {\rtf header (the summary report is one bare group).
bool IsRtf(const QByteArray& bytes);

// Replaces the whole content of doc. Bytes that are not RTF are plain text in
// Windows-1252 (UTF-8 after a byte-order mark), one paragraph to a line.
void ReadRichText(const QByteArray& bytes, QTextDocument& doc);

// The QTextBlock::userState of a block that goes on with the paragraph before
// it, which was too long for one block (tens of thousands of characters).
inline constexpr int kContinuedParagraph = 1;

}  // namespace velmora
