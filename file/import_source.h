#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "file/import/import_choices.h"
#include "file/import/import_placement.h"
#include "file/import/import_readers.h"
#include "shared/shared_state.h"

namespace kv {

// The formats the import program reads, each chosen by its request letter.
enum class SourceFormat { kSylk, kLotus, kAscii, kDbase, kCsv, kHeading };

struct SourceKind {
    SourceFormat format;
    std::string_view name;       // shown in the dialogue
    std::string_view extension;  // listed by the file selector; empty lists every file
};

// The format of a request letter: "S", "L", "A", "D", "C" (CSV) or "H"; empty for others.
std::optional<SourceKind> sourceOfLetter(std::string_view letter);
// The format a file's extension names (".slk", ".prn", ".dbf", ".csv", any case); empty for
// others.
std::optional<SourceKind> sourceOfExtension(std::string_view fileName);

// The answers of the dialogue that shape a read and where it goes.
struct ImportAnswers {
    int dataType = 0;
    PeriodDate start{1, 1};
    int records = import::kAllRecords;
    import::SylkRequest sylk;                                        // SYLK only
    import::Orientation orientation = import::Orientation::kColumn;  // Lotus and ASCII
    bool yThenX = false;  // dBASE with two fields of Other data
};

// One read of a source: the reader's result and, when it was read, where it goes.
struct ImportRead {
    import::ImportResult result;
    import::Placement placement;
};

// Where a SYLK read looks, with the count asked for.
import::SylkRequest sylkRequest(const ImportAnswers& answers);

// Reads `bytes` as `format` with the answers given; a CSV file with dates brings its own data
// type and start.  Not for heading texts, which are no data.
ImportRead readSource(const SharedState& state, SourceFormat format, std::string_view bytes,
                      const ImportAnswers& answers);

}  // namespace kv
