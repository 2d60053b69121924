#pragma once

#include <optional>
#include <string>

#include "pc/files/text_files.h"
#include "shared/shared_state.h"

namespace kv {

// How a read places what it finds.
enum class ReadMode {
    kLoad = 0,      // the blocks go into memories 0-11
    kJoin = 1,      // as kLoad, each memory's values after the append offset
    kLoadYAndX = 3  // the first block into the Y memory, an Other file's X values into the X memory
};

// The first error of a read: the old error number and where in the file it arose ("header
// 3", "values 3", "X values", "X title", "labels").
struct ReadFault {
    int number = 0;
    std::string place;
};

struct ReadResult {
    enum class End {
        kComplete,  // the file was read to its end mark
        kCutShort,  // the file ended early, between or inside a block's values
        kFault,     // the read stopped at `fault`
    };
    End end = End::kComplete;
    std::optional<ReadFault> fault;
    // An Other file was read: the caller switches the statistics window off.
    bool statisticsWindowOff = false;
};

// KSRD: reads a data file (".KVD") into the bank and the file-wide description of `state`,
// in its twelve-memory form or the older one-memory form.  The File commands (data_file.h)
// read into a copy of the state, so what a failed read leaves there never reaches the data.
//
// A damaged file never costs more than the file itself brings: the read stops at the first
// error, a memory whose block header is incomplete is left as it was, and every memory the
// file reached holds the values read so far with its count saying so.  A block's values past
// point 1024 are read over, not kept.  A read that took at least the first block header then
// brings the bank into step with it: the current data type and its letter (label slot 3 and
// setting text 33), the data type of memory 0, the Y and the X memory, the file-wide start
// (memory 0's), label slot 5 (the Y memory's units) and, for Other data, the X-axis title as
// the X memory's title.
//
// Join (offset: the Y memory's points) puts each block's values after the offset, never past
// point 1024, and gives the memory offset + the values read; a memory the file has no values
// for is left as it was.  Load and Join empty label slots 7-50 and take the point labels,
// the "!M" memory numbers (setting numbers 23-25) and the "!H" heading (setting text 36) from
// the file.  Load Y and X reads the first block, and an Other file's X values (the second
// block of the twelve-memory form), and leaves the labels alone.
ReadResult readDataFile(SharedState& state, pc::InputFile& file, ReadMode mode, int offset = 0);

}  // namespace kv
