#include "file/import/import_readers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "shared/shared_state.h"
#include "shared/values/number_text.h"

namespace kv::import {

namespace {

// The fields of a record after its kind; ";;" stands for a semicolon inside a field.
std::vector<std::string> fieldsOf(std::string_view record) {
    std::vector<std::string> fields(1);
    for (std::size_t at = 0; at < record.size(); ++at) {
        if (record[at] != ';') {
            fields.back() += record[at];
        } else if (at + 1 < record.size() && record[at + 1] == ';') {
            fields.back() += ';';
            ++at;
        } else {
            fields.emplace_back();
        }
    }
    fields.erase(fields.begin());  // the record kind
    return fields;
}

struct Cell {
    bool hasValue = false;
    std::string value;  // the text after K
};

// The sheet position follows the X and Y fields of every record that gives them, so a cell
// record may leave out the row or the column it shares with the one before.
class SylkScan {
public:
    explicit SylkScan(const SylkRequest& request) : request_(request) {}

    ImportResult read(std::string_view bytes) {
        const std::vector<std::string_view> records = sourceLines(bytes);
        if (records.empty() || !records.front().starts_with("ID")) {
            return ImportResult::refused(Refusal::kNotSylk);
        }
        for (std::size_t at = 1; at < records.size() && !done_; ++at) {
            const std::string_view record = records[at];
            recordsRead_.push_back({record, false});
            if (record.starts_with("E")) break;
            const Cell cell = position(record);
            if (record.starts_with("C;") && cell.hasValue)
                recordsRead_.back().stored = take(cell.value);
        }
        if (series_.values.empty()) return ImportResult::refused(Refusal::kNoValues);
        ImportResult result;
        result.data.series.push_back(std::move(series_));
        return result;
    }

    std::vector<SylkRecordRead> recordsRead() && { return std::move(recordsRead_); }

private:
    Cell position(std::string_view record) {
        Cell cell;
        for (const std::string& field : fieldsOf(record)) {
            if (field.empty()) continue;
            if (field[0] == 'Y') {
                row_ = field.substr(1);
            } else if (field[0] == 'X') {
                column_ = field.substr(1);
            } else if (field[0] == 'K') {
                cell.hasValue = true;
                cell.value = field.substr(1);
            }
        }
        return cell;
    }

    bool inSeries() {
        if (request_.orientation == Orientation::kRow) {
            if (started_ && row_ != startRow_) done_ = true;
            if (!started_ && row_ == request_.row && column_ == request_.column) {
                started_ = true;
                startRow_ = row_;
            }
            return started_ && !done_;
        }
        if (!started_ && row_ == request_.row) started_ = true;
        return started_ && column_ == request_.column &&
               valueOrInfinity(row_) >= valueOrInfinity(request_.row);
    }

    // Whether the value went into the series.
    bool take(const std::string& value) {
        if (!inSeries()) return false;
        if (value.starts_with('"')) {
            // A text: the title when it heads the series, the end of the data after values.
            if (!series_.values.empty()) {
                done_ = true;
                return false;
            }
            const std::size_t close = value.find('"', 1);
            series_.title = value.substr(1, close == std::string::npos ? close : close - 1);
            return false;
        }
        const std::optional<double> number = exactNumber(value);
        if (!number || !(std::abs(*number) <= std::numeric_limits<Single>::max())) {
            done_ = true;  // an illegal value ends the data
            return false;
        }
        series_.values.push_back(static_cast<Single>(*number));
        if (static_cast<int>(series_.values.size()) >= std::min(request_.records, kMaxPoints)) {
            done_ = true;
        }
        return true;
    }

    const SylkRequest& request_;
    std::string row_;
    std::string column_;
    std::string startRow_;
    bool started_ = false;
    bool done_ = false;
    ImportedSeries series_;
    std::vector<SylkRecordRead> recordsRead_;
};

}  // namespace

ImportResult readSylk(std::string_view bytes, const SylkRequest& request) {
    return SylkScan(request).read(bytes);
}

std::vector<SylkRecordRead> sylkRecordsRead(std::string_view bytes, const SylkRequest& request) {
    SylkScan scan(request);
    scan.read(bytes);
    return std::move(scan).recordsRead();
}

}  // namespace kv::import
