#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shared/data/periods.h"
#include "shared/values/number_text.h"

namespace kv::import {

// Point labels live in label slots 7-70, so only points 1-64 can carry one.
inline constexpr int kMaxLabels = 64;
// A plain text import fills memories 0-11, the ones a data file keeps.
inline constexpr int kMaxSeries = 12;

// One series a reader found, in the order the source holds them.
struct ImportedSeries {
    std::vector<Single> values;  // points 1, 2, ...; never more than 1024
    std::string title;
};

// What a reader takes from a source file.  Readers only read: the state is changed by
// placeImport (import_placement.h), so a refused file leaves everything as it was.
struct ImportedData {
    std::vector<ImportedSeries> series;
    std::vector<std::string> pointLabels;  // for points 1, 2, ... (slot 7 onward)
    std::optional<std::string> yAxisTitle;
    std::optional<std::string> xAxisTitle;
    std::string heading;  // lines to append to the heading, each ended by CR
    // The source held more than 1024 points or more than 64 labels: the rest were left out,
    // and the dialogue sounds its beep.
    bool pointsCut = false;
    bool labelsCut = false;
    // A source that dates its rows (a CSV date column) brings its own data type and start.
    std::optional<int> dataType;
    std::optional<PeriodDate> start;
};

// Why a reader refused a file.  The dialogue shows the message that goes with it.
enum class Refusal {
    kNotSylk,       // the first record is not "ID"
    kNotDbase,      // no dBASE II or III header, or no fields in it
    kNoValues,      // the file holds no value where the import looks for them
    kUnclosedQuote  // a CSV field's quote is never closed
};

struct ImportResult {
    ImportedData data;               // what was read; empty when refused
    std::optional<Refusal> refusal;  // set when the file was refused

    static ImportResult refused(Refusal why) { return {{}, why}; }
    bool ok() const { return !refusal.has_value(); }
};

}  // namespace kv::import
