// A print job: a document's pages on the printer the user chose, and whether
// they got there. The pages hold the document's text and nothing else.
#pragma once

#include <functional>
#include <memory>

class QPrinter;
class QTextDocument;

namespace velmora {

// Lays doc out in pages of the printer's paper, less a margin, and paints
// every page that its text fills. For a queue of the desktop's print system
// the job goes out as the printer says (title, copies, the dialog's options);
// a file printer writes its file. False when the pages did not reach the queue
// or the file. May run on any thread that has both objects to itself; doc is
// laid out anew for the paper, and the printer set to 96 dots to the inch.
bool PrintDocument(QPrinter& printer, QTextDocument& doc);

// PrintDocument on a thread of its own, so the windows go on working while the
// job is painted and sent; done then hears the answer on the window thread.
// doc must belong to no thread (QObject::moveToThread(nullptr)). A job still
// running when the program quits is finished before the program ends.
void PrintInBackground(std::unique_ptr<QPrinter> printer, std::unique_ptr<QTextDocument> doc,
                       std::function<void(bool printed)> done);

}  // namespace velmora
