#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "pc/files/dos_file_system.h"
#include "shared/data/data_file_reader.h"
#include "shared/shared_state.h"

// The File commands' work on data files and memories, free of screen and keyboard: each
// function changes the state and hands back what the command shows.  The dialogues (titles
// "[Load]", "[Join]" with "(or mem)", "[Load MEMY/MEMX]", "[Save]", the name prompt with its
// ".KVD" extension) and the changed mark stay with the command loop.
//
// The file-wide items live in the state where every program looks for them: the heading in
// setting text 36, the data-type letter in setting text 33, the Y, X and Z memories in setting
// numbers 23-25, the zoom width in setting number 26.  A caller that keeps working copies of
// them takes them from the state after a read and puts them there before a save.
namespace kv {

// The data-file link of the graphing program: where names resolve, and the running count of
// read errors, which every report names and which is kept for the whole run.
struct DataFiles {
    const pc::DosFileSystem& files;
    int readErrors = 0;
};

// What a failed read shows at row 1, column 1 before one key is awaited.
struct ReadErrorReport {
    int number = 0;
    std::string place;
    int runningCount = 0;
    // "KSRD File read error: 62 at values 3 #1"
    std::string text() const;
};

struct LoadReport {
    enum class Outcome {
        kLoaded,    // read to the end
        kCutShort,  // the file ended early; what it held is in the memories
        kFailed,    // the read stopped at `error`; the data are as they were
        kNotFound,  // no such file: the caller shows its file-not-found report
    };
    Outcome outcome = Outcome::kLoaded;
    // The message line (row 1) is cleared with 39 blanks and shows this name, except while a
    // macro plays: then it is empty.
    std::string shownName;
    std::optional<ReadErrorReport> error;
    // An Other file was read: the statistics window is off (zoom width 0 in the state).
    bool statisticsWindowOff = false;
};

// KSRD modes as the commands use them.  [Load] reads `name` (with drive and ".KVD") into
// memories 0-11 (mode 0): the file's data set replaces the one before, so memories 0-11, the
// point labels, the X-axis title and the heading hold what the file brings and are empty
// where it brings nothing (a file cut short), and the undo memory holds no copy.  [Load
// MEMY/MEMX] reads into the Y memory, and an Other file's X values into the X memory (mode
// 3), keeping the undo copy first.  A read error never ends the program: the read stops at
// the first one, which is counted and reported, and the data stay as they were.
LoadReport loadDataFile(SharedState& state, DataFiles& dataFiles, std::string_view name,
                        ReadMode mode = ReadMode::kLoad);
// [Join] of a file (mode 1): every memory's values from the file go after the Y memory's
// points, up to point 1024 at most; titles, units and X fields are the file's for every memory
// it brings values for.  The undo copy is kept first; a read error changes nothing.
LoadReport joinDataFile(SharedState& state, DataFiles& dataFiles, std::string_view name);

// [Join] of a memory: its points follow the Y memory's, as far as point 1023, after the undo
// copy is kept.  Returns the number of points appended; a number that is no memory (0-12)
// appends none and changes nothing.
int joinMemory(SharedState& state, int memory);

// The start of the graph on the X axis, which a save records as the file-wide start.
struct GraphStart {
    Single firstPeriod = 0;
    Single firstYear = 0;
};

// [Save]: writes memories 0-11 and the file-wide description to `name` (with drive and
// ".KVD") through the safe save, then records the name in label slot 2, the Y memory's title
// and units in slots 1 and 5, and `start` as the file-wide start.  A failed write raises its
// run-time error (61, 70, 71, 76 ...) for the program's error handler, with the old file and
// the state as they were.
void saveDataFile(SharedState& state, const pc::DosFileSystem& files, std::string_view name,
                  GraphStart start);
// KSWF's table-listing form of memories 0-11 for the Y memory's points, written the same
// safe way; the state is not changed.
void saveTableListing(const SharedState& state, const pc::DosFileSystem& files,
                      std::string_view name);

// KSRD operation 1 is the point spacing of point_spacing.h.

}  // namespace kv
