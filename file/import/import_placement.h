#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "file/import/import_result.h"
#include "shared/shared_state.h"

namespace kv::import {

// Which memories the series of an import go to.
enum class Targets {
    kInOrder,       // series 0, 1, ... into memories 0, 1, ... (Lotus, ASCII, CSV)
    kTargetMemory,  // the first series into the target memory, setting number 23 (SYLK, dBASE)
    kXThenY,        // two dBASE fields of Other data: the first into the memory of setting
                    // number 24, the second into the target memory
    kYThenX,        // the same the other way round
};
std::vector<int> targetMemories(const SharedState& state, Targets targets, std::size_t series);

struct Placement {
    std::vector<int> memories;  // the memory of each series; series beyond it are left out
    int dataType = 0;
    PeriodDate start;
    // SYLK: the memory gets the number of records asked for whatever was read, the points
    // past those read keeping their values.  Otherwise the points read.
    std::optional<int> points;
};

// Puts what a reader read into the state: the series into their memories (titles where the
// source gives them), the point labels, the axis titles (the Y-axis title also as the
// target memory's units), the heading lines after the heading, the data type (also of memory
// 0 and the target memory) and its letter, and the start as `firstPeriod` and `firstYear`.
// Series data count their X from 1 by 1 when the start gives 0.
void placeImport(SharedState& state, const ImportedData& data, const Placement& placement);

// A text as a data file item: a comma becomes ";" and a leading double quote "'", since the
// file's items are separated by commas and a quote would open a quoted one.
std::string filedText(std::string_view text);

// The data file an import saves: memories 0-11 all with the start and data type of the
// import, every text as filedText writes it.
std::string importDataFileText(const SharedState& state);

}  // namespace kv::import
