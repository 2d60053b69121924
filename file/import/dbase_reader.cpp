/*
 * Turns the bytes of a dBASE table into series and point labels. readDbase picks one of two header
 * layouts by the first byte; both give a Layout, the field list with the start and length of the
 * records, so a single record loop serves either kind. The loop cuts numbers and labels out of
 * each record by the offsets that descriptors summed up. Only the returned ImportResult carries
 * the outcome, and a refused one holds no data.
 */
#include "file/import/import_readers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "shared/shared_state.h"
#include "shared/values/number_text.h"

namespace kv::import {

namespace {

constexpr char kHeaderEnd = '\r';
constexpr char kDeleted = '*';
constexpr char kEndMark = '\x1a';

struct Field {
    std::string name;
    char type = 'C';
    std::size_t offset = 0;  // from the start of the record, after the deletion byte
    std::size_t length = 0;
};

struct Layout {
    std::vector<Field> fields;
    std::size_t firstRecord = 0;
    std::size_t recordLength = 0;
};

unsigned byteAt(std::string_view bytes, std::size_t at) {
    // Through unsigned char, since a plain char may be signed and a byte such as 0xF5 must count
    // as 245.
    return static_cast<unsigned char>(bytes[at]);
}
std::size_t wordAt(std::string_view bytes, std::size_t at) {
    // Low byte first: the bytes 0x61 0x01 give 0x161, which is 353.
    return byteAt(bytes, at) | (byteAt(bytes, at + 1) << 8U);
}

std::string fieldName(std::string_view bytes) {
    // A name that fills its slot has no 0 byte; find then gives npos and the minimum keeps the
    // whole slot.
    std::string name(bytes.substr(0, std::min(bytes.find('\0'), bytes.size())));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// Field descriptors of `size` bytes from `first`, up to the CR that ends them.  Fields follow
// one another in the record in the order of the descriptors.
std::vector<Field> descriptors(std::string_view bytes, std::size_t first, std::size_t size,
                               std::size_t typeAt, std::size_t lengthAt, std::size_t& end) {
    std::vector<Field> fields;
    std::size_t offset = 0;
    // `end` is left where the loop stops, on the CR if there is one, and dbaseThreeLayout works
    // out the record start from it.
    for (end = first; end + size <= bytes.size() && bytes[end] != kHeaderEnd; end += size) {
        const Field field{fieldName(bytes.substr(end, 11)), bytes[end + typeAt], offset,
                          byteAt(bytes, end + lengthAt)};
        offset += field.length;
        fields.push_back(field);
    }
    return fields;
}

// dBASE II: a fixed header of 521 bytes with 16-byte field descriptors from byte 8.
std::optional<Layout> dbaseTwoLayout(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = 521;
    if (bytes.size() < kHeaderSize) return std::nullopt;
    std::size_t end = 0;
    // The view is cut to the header so that descriptors cannot run on into the records: at most 32
    // fit, as 8 + 32 * 16 = 520.
    Layout layout{descriptors(bytes.substr(0, kHeaderSize), 8, 16, 11, 12, end), kHeaderSize,
                  wordAt(bytes, 6)};
    return layout;
}

// dBASE III and later: 32-byte descriptors from byte 32; the records start where the header
// length says, or after the CR (and a 0 byte) when that length cannot be right.
std::optional<Layout> dbaseThreeLayout(std::string_view bytes) {
    constexpr std::size_t kHeaderSize = 32;
    if (bytes.size() < kHeaderSize) return std::nullopt;
    std::size_t end = 0;
    Layout layout{descriptors(bytes, kHeaderSize, 32, 11, 16, end), wordAt(bytes, 8),
                  wordAt(bytes, 10)};
    if (end >= bytes.size()) return std::nullopt;  // no CR: no header
    // With two fields the CR is at 32 + 2 * 32 = 96, so a header length of 96 or less, or one past
    // the end of the file, is passed over and the records start at 97, or at 98 after a 0 byte.
    if (layout.firstRecord <= end || layout.firstRecord > bytes.size()) {
        layout.firstRecord = end + 1;
        if (layout.firstRecord < bytes.size() && bytes[layout.firstRecord] == '\0') {
            ++layout.firstRecord;
        }
    }
    return layout;
}

bool isNumeric(const Field& field) { return field.type == 'N' || field.type == 'F'; }

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

}  // namespace

ImportResult readDbase(std::string_view bytes, int records) {
    if (bytes.empty()) return ImportResult::refused(Refusal::kNotDbase);
    std::optional<Layout> layout =
        byteAt(bytes, 0) <= 2 ? dbaseTwoLayout(bytes) : dbaseThreeLayout(bytes);
    if (!layout || layout->fields.empty()) return ImportResult::refused(Refusal::kNotDbase);
    // Fields of 10 and 8 bytes give 10 + 8 + 1 = 19, the 1 being the deletion byte.
    const std::size_t fieldBytes = layout->fields.back().offset + layout->fields.back().length + 1;
    // A record length shorter than its fields cannot be right; the fields then say it.
    const std::size_t recordLength = std::max(layout->recordLength, fieldBytes);

    ImportedData data;
    // Points into layout->fields, which must not change from here on. Entry n belongs to
    // data.series[n], so both lists are filled and cut together.
    std::vector<const Field*> numeric;
    const Field* labels = nullptr;
    for (const Field& field : layout->fields) {
        if (isNumeric(field)) {
            numeric.push_back(&field);
            data.series.push_back({{}, field.name});
        } else if (field.type == 'C' && labels == nullptr) {
            labels = &field;
        }
    }
    if (numeric.empty()) return ImportResult::refused(Refusal::kNoValues);
    if (numeric.size() > kMaxSeries) {
        numeric.resize(kMaxSeries);
        data.series.resize(kMaxSeries);
    }

    int read = 0;
    // A last record cut short by the end of the file is not read. recordLength is at least 1, so
    // the loop moves on even when the header gives 0.
    for (std::size_t at = layout->firstRecord;
         at + recordLength <= bytes.size() && bytes[at] != kEndMark; at += recordLength) {
        const std::string_view record = bytes.substr(at + 1, recordLength - 1);
        if (bytes[at] == kDeleted) continue;
        // Tested only once a further undeleted record has turned up, so a file of exactly
        // kMaxPoints such records is not marked as cut, nor is one stopped by a smaller `records`.
        if (read == std::min(records, kMaxPoints)) {
            data.pointsCut = read == kMaxPoints;
            break;
        }
        ++read;
        for (std::size_t n = 0; n < numeric.size(); ++n) {
            const double value =
                valueOrInfinity(record.substr(numeric[n]->offset, numeric[n]->length));
            // Infinity, NaN and values too large for a Single fail this test and are stored as 0,
            // so each series still gets one value per record and the points stay aligned.
            data.series[n].values.push_back(std::fabs(value) <= std::numeric_limits<Single>::max()
                                                ? static_cast<Single>(value)
                                                : Single{0});
        }
        if (labels == nullptr) continue;
        if (static_cast<int>(data.pointLabels.size()) < kMaxLabels) {
            data.pointLabels.emplace_back(trimmed(record.substr(labels->offset, labels->length)));
        } else {
            data.labelsCut = true;
        }
    }
    if (read == 0) return ImportResult::refused(Refusal::kNoValues);
    return ImportResult{std::move(data), std::nullopt};
}

}  // namespace kv::import
