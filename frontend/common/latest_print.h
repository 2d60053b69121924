#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kv {

// Which bytes of the printer's sink file are the print made last, so a front end can show
// the page just produced.  The sink only grows while the suite runs (it is appended to), so
// a print is what was added since the sink was looked at before; when nothing was added, the
// print shown the time before is shown again.
class LatestPrint {
public:
    // What the sink holds now was printed before this run and is never shown.
    explicit LatestPrint(std::filesystem::path sink);

    // The bytes of the latest print, empty when nothing has been printed in this run.
    std::string bytes();

private:
    std::filesystem::path sink_;
    std::uintmax_t from_;  // where the latest print begins
    std::uintmax_t seen_;  // the sink's size when it was last looked at
};

}  // namespace kv
