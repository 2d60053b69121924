#pragma once

#include <ostream>

#include "suite/options.h"

namespace kv {

// --render: draws the options' file as a PNG picture (or an HP-GL plot as SVG when the output
// ends in .svg), or every file of a folder into an output folder.  Unknown commands are
// listed on `err` and skipped.  0 when everything was drawn; 1 when a file is damaged or
// cannot be read or written (the other files of a folder are still drawn).
int renderFromCommandLine(const Options& options, std::ostream& err);

}  // namespace kv
