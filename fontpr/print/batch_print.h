#pragma once

#include "fontpr/print/print_choices.h"
#include "shared/pictures/picture_copy.h"

namespace kv {

// Batch printing of stored pictures: the questions on a framed screen, an optional preview
// pass, then each picture loaded and printed on the Epson printer as often as asked, or each
// LaserJet print file copied to the printer.  A picture or print file that is missing is
// signalled and skipped.  At the end the screen kept when the print began comes back.
void runBatchPrint(FontPrintSession& session, const PrintChoice& choice, const PictureCopy& kept);

}  // namespace kv
