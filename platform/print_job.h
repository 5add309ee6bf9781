// Printing with an answer. The toolkit hands a job to the CUPS queue and drops
// the queue's reply, so a queue that refuses the job would go unnoticed; here
// the document goes to a spool file that we hand to the queue ourselves.
#pragma once

#include <functional>

class QPrinter;

namespace velmora {

// Paints the document onto the printer the user chose, through `paint`. A
// printer of the desktop's print system gets the pages as one job, with the
// options chosen in the printer dialog; a file printer writes its file.
// False when the job did not reach the queue or the file was not written.
bool PrintDocument(QPrinter& printer, const std::function<void(QPrinter&)>& paint);

}  // namespace velmora
