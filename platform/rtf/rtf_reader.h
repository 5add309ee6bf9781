// Our RTF reader: fills a QTextDocument from the bytes of a document or fragment.
// It only shows text: nothing that a document names is run, fetched or opened.
#pragma once

class QByteArray;
class QTextDocument;

namespace velmora {

// True when the bytes, after any blanks, open with a group: RTF with or without
// the {\rtf header (the summary report is one bare group).
bool IsRtf(const QByteArray& bytes);

// How tall the text can stand when laid out, in pixels: at the least (one line
// to each paragraph and line break) and at the most (one to each character).
struct TextHeight {
    double least = 0;
    double most = 0;
};

// Qt lays text out in fixed point that ends at 2^25 pixels, and on a page of
// no height it never finishes a line that reaches past 2^23 pixels. A document
// that could stand that tall is laid out in pages of a height Qt can count
// (each page break leaves a gap of the document's margins, once in millions
// of pixels); one whose lines alone stand taller than Qt can place cannot be
// shown at all.
inline constexpr double kPageHeight = 4'000'000;
inline constexpr double kTallestText = 30'000'000;
inline bool NeedsPages(const TextHeight& height) { return height.most > kPageHeight; }

// Replaces the whole content of doc. Bytes that are not RTF are plain text in
// Windows-1252 (UTF-8 after a byte-order mark), one paragraph to a line.
TextHeight ReadRichText(const QByteArray& bytes, QTextDocument& doc);

// The QTextBlock::userState of a block that goes on with the paragraph before
// it, which was too long for one block (tens of thousands of characters, or
// thousands in the largest type).
inline constexpr int kContinuedParagraph = 1;

}  // namespace velmora
