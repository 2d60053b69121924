#pragma once

#include <string>

#include "shared/shared_state.h"

namespace kv {

// KSWF, data form: memories 0-11 and the file-wide description as the text of a data file
// (".KVD"), lines ended by CR LF.  Each memory is a block: "monthOrLowX,yearOrXStep,count,
// type + 100", its title, its units and one value a line; then the X-axis title, the point
// labels up to the first empty or single-blank slot, "!M X Y Z", "!H" and the heading, and
// the empty line that ends the file.  Every block carries the current data type.  Texts are
// written as they stand; numbers in the number form (".5", "1.5E+07").
//
// The memory numbers are written by name, so memories T and E keep their single place on the
// "!M" line.  Raises error 6 (overflow) for a value that is not a finite number.
std::string dataFileText(const SharedState& state);

// KSWF, table-listing form: the titles of memories 0 up to the first empty one, each followed
// by a blank, then for points 1 to `points` one line with each of those memories' value in a
// field of 10 characters.  A value whose text does not fit keeps fewer digits, never a cut
// exponent.  Lines end with CR LF.
std::string tableListingText(const SharedState& state, int points);

}  // namespace kv
