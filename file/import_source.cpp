/*
 * Maps a request letter or a file extension to a format, then runs the reader for that format and
 * works out where its values go. In readSource(), read() chooses the reader, targetsOf() the rule
 * for picking memories, and the answers fill in the type and start the file does not bring. A
 * refused read comes back early, with its placement left at the defaults.
 */
#include "file/import_source.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "file/import/import_readers.h"
#include "shared/data/data_types.h"

namespace kv {

namespace {

struct KnownSource {
    char letter;
    std::string_view fileExtension;  // what a command-line import goes by; empty: none
    SourceKind kind;
};

// Letters are matched exactly and extensions after upper(), so both must stand in capitals here.
constexpr std::array<KnownSource, 6> kSources{{
    {'S', "SLK", {SourceFormat::kSylk, "SYLK", ""}},
    {'L', "PRN", {SourceFormat::kLotus, "LOTUS", "PRN"}},
    {'A', "", {SourceFormat::kAscii, "ASCII", ""}},
    {'D', "DBF", {SourceFormat::kDbase, "dBASE", "DBF"}},
    {'C', "CSV", {SourceFormat::kCsv, "CSV", "CSV"}},
    {'H', "", {SourceFormat::kHeading, "Heading", ""}},
}};

std::string upper(std::string_view text) {
    std::string up(text);
    // toupper is undefined for negative values, which a plain char above 127 may be; hence the
    // unsigned char.
    std::transform(up.begin(), up.end(), up.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return up;
}

auto targetsOf(SourceFormat format, const ImportAnswers& answers, std::size_t series)
    -> import::Targets {
    switch (format) {
        case SourceFormat::kSylk: return import::Targets::kTargetMemory;
        case SourceFormat::kDbase:
            // Two fields of Other data are taken as the X and Y of points, in the order answered;
            // every other dBASE read goes to the target memory.
            if (answers.dataType == data_type::kOther && series == 2) {
                return answers.yThenX ? import::Targets::kYThenX : import::Targets::kXThenY;
            }
            return import::Targets::kTargetMemory;
        default: return import::Targets::kInOrder;
    }
}

auto read(SourceFormat format, std::string_view bytes, const ImportAnswers& answers)
    -> import::ImportResult {
    switch (format) {
        case SourceFormat::kSylk: return import::readSylk(bytes, sylkRequest(answers));
        case SourceFormat::kDbase: return import::readDbase(bytes, answers.records);
        case SourceFormat::kCsv: return import::readCsv(bytes);
        default: return import::readTextLines(bytes, answers.orientation);
    }
}

}  // namespace

auto sylkRequest(const ImportAnswers& answers) -> import::SylkRequest {
    import::SylkRequest request = answers.sylk;
    // The dialogue keeps the count in answers.records, so whatever answers.sylk.records holds is
    // overwritten.
    request.records = answers.records;
    return request;
}

std::optional<SourceKind> sourceOfLetter(std::string_view letter) {
    for (const KnownSource& source : kSources) {
        if (letter == std::string_view(&source.letter, 1)) return source.kind;
    }
    return std::nullopt;
}

std::optional<SourceKind> sourceOfExtension(std::string_view fileName) {
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string extension = upper(fileName.substr(dot + 1));
    for (const KnownSource& source : kSources) {
        // Without the test for empty, a name ending in a point, such as "DATA.", would match the
        // ASCII entry.
        if (!source.fileExtension.empty() && source.fileExtension == extension) return source.kind;
    }
    return std::nullopt;
}

ImportRead readSource(const SharedState& state, SourceFormat format, std::string_view bytes,
                      const ImportAnswers& answers) {
    ImportRead done{read(format, bytes, answers), {}};
    if (!done.result.ok()) return done;
    const import::ImportedData& data = done.result.data;
    import::Placement& placement = done.placement;
    placement.memories = import::targetMemories(
        state, targetsOf(format, answers, data.series.size()), data.series.size());
    placement.dataType = data.dataType.value_or(answers.dataType);
    placement.start = data.start.value_or(answers.start);
    // SYLK alone passes on the count asked for, which may be more than the values read.
    if (format == SourceFormat::kSylk) placement.points = answers.records;
    return done;
}

}  // namespace kv
