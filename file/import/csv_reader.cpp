/*
 * Turns the bytes of a separated text file into series, point labels and a period type. The
 * separator is settled first, since it also decides how a decimal comma is read; then the text is
 * split into records, a title line is taken off, and each column is judged as dates, texts or
 * numbers. A broken quote or a file without a number column is refused, and data beyond the limits
 * on points, labels and series is left out.
 */
#include "file/import/import_readers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "shared/data/data_types.h"
#include "shared/shared_state.h"
#include "shared/values/number_text.h"

namespace kv::import {

namespace {

using Record = std::vector<std::string>;

// Judged by the first line alone. Semicolons must outnumber commas: "Month;A;B" gives ';', while a
// tie, such as a line with neither, gives ','.
char separatorOf(std::string_view bytes) {
    const std::string_view first = bytes.substr(0, bytes.find_first_of("\r\n"));
    return std::count(first.begin(), first.end(), ';') > std::count(first.begin(), first.end(), ',')
               ? ';'
               : ',';
}

// The records of the file; empty when a quote is never closed.  A line break inside a quoted
// field becomes a blank, since a memory's texts are single lines.
std::optional<std::vector<Record>> recordsOf(std::string_view bytes, char separator) {
    std::vector<Record> records;
    // A record holds at least one field throughout, so that back() is valid; the assign after each
    // line break restores this once the record has been moved away.
    Record record(1);
    bool quoted = false;
    // Tells whether the line holds more than blanks and separators. A line such as ",," is
    // dropped, but a quoted field counts even when it is empty.
    bool any = false;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        const char c = bytes[at];
        if (quoted) {
            // Two quotes inside a quoted field stand for one: "5"" pipe" is read as 5" pipe.
            if (c == '"' && at + 1 < bytes.size() && bytes[at + 1] == '"') {
                record.back() += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else if (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') {
                continue;  // the LF after it stands for the line break
            } else {
                record.back() += c == '\r' || c == '\n' ? ' ' : c;
            }
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == separator) {
            record.emplace_back();
        } else if (c == '\r' || c == '\n') {
            // CR and LF together are one line break.
            if (c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
            if (any) records.push_back(std::move(record));
            record.assign(1, {});
            any = false;
        } else {
            record.back() += c;
            any = any || c != ' ';
        }
    }
    if (quoted) return std::nullopt;
    // The last line may end without a line break.
    if (any) records.push_back(std::move(record));
    return records;
}

std::optional<Single> numberOf(std::string field, char separator) {
    // In a file separated by semicolons a comma is the decimal sign, so "3,5" is read as 3.5.
    if (separator == ';') std::replace(field.begin(), field.end(), ',', '.');
    const std::optional<double> number = exactNumber(field);
    // Written as a negated comparison so that a value that is not a number fails too, along with
    // one too large for a Single.
    if (!number || !(std::fabs(*number) <= std::numeric_limits<Single>::max())) return {};
    return static_cast<Single>(*number);
}

struct YearMonth {
    int year = 0;
    int month = 0;
    // Counts months through the years, so that 1990-12 (23891) and 1991-01 (23892) differ by 1.
    int index() const { return year * 12 + month - 1; }
};

// "1990-01", "1990-01-31" and the same with "/".
std::optional<YearMonth> dateOf(std::string_view field) {
    // Gives -1 when a character is not a digit or lies beyond the end of the field.
    const auto digits = [&](std::size_t from, std::size_t count) {
        int value = 0;
        for (std::size_t at = from; at < from + count; ++at) {
            if (at >= field.size() || field[at] < '0' || field[at] > '9') return -1;
            value = value * 10 + (field[at] - '0');
        }
        return value;
    };
    // The length is tested first, which keeps the looks at positions 4 and 7 inside the field.
    const bool shape = (field.size() == 7 || field.size() == 10) &&
                       (field[4] == '-' || field[4] == '/') &&
                       (field.size() == 7 || field[7] == field[4]);
    if (!shape) return std::nullopt;
    const YearMonth date{digits(0, 4), digits(5, 2)};
    if (date.year < 0 || date.month < 1 || date.month > 12) return std::nullopt;
    // The day must be two digits but plays no further part.
    if (field.size() == 10 && digits(8, 2) < 0) return std::nullopt;
    return date;
}

enum class Kind { kNumbers, kDates, kTexts };

// Only the first column can hold dates. Empty and missing cells count against no kind, so a later
// column with nothing in it passes as numbers; one other cell that does not fit rules a kind out.
Kind kindOf(const std::vector<Record>& rows, std::size_t column, char separator) {
    bool dates = column == 0;
    bool numbers = true;
    for (const Record& row : rows) {
        if (column >= row.size() || row[column].empty()) continue;
        dates = dates && dateOf(row[column]).has_value();
        numbers = numbers && numberOf(row[column], separator).has_value();
    }
    if (dates && !rows.empty()) return Kind::kDates;
    return numbers ? Kind::kNumbers : Kind::kTexts;
}

// The data type and start of a date column, from its first two dates.
void datePeriods(const std::vector<Record>& rows, ImportedData& data) {
    if (rows.size() < 2) return;
    const std::optional<YearMonth> first = dateOf(rows[0][0]);
    const std::optional<YearMonth> second = dateOf(rows[1][0]);
    if (!first || !second) return;
    const int months = second->index() - first->index();
    for (const int type :
         {data_type::kMonthly, data_type::kQuarterly, data_type::kHalfYearly, data_type::kYearly}) {
        // Matches when the type is the number of periods in a year: dates 3 months apart fit the
        // type 4. A start in 1990-04 then gives period (4 - 1) / 3 + 1 = 2 of year 90. A spacing
        // that fits no type leaves the data's type and start untouched.
        if (months != 12 / type) continue;
        data.dataType = type;
        data.start = PeriodDate{static_cast<Single>((first->month - 1) / months + 1),
                                static_cast<Single>(first->year % 100)};
    }
}

}  // namespace

ImportResult readCsv(std::string_view bytes) {
    const char separator = separatorOf(bytes);
    std::optional<std::vector<Record>> records = recordsOf(bytes, separator);
    if (!records) return ImportResult::refused(Refusal::kUnclosedQuote);
    if (records->empty()) return ImportResult::refused(Refusal::kNoValues);

    Record titles;
    const Record& first = records->front();
    // One field that is neither empty, a number nor a date makes the whole first record the
    // titles.
    if (std::any_of(first.begin(), first.end(), [&](const std::string& field) {
            return !field.empty() && !numberOf(field, separator) && !dateOf(field);
        })) {
        // Copied before the erase, since `first` refers to the record that is removed.
        titles = first;
        records->erase(records->begin());
    }
    ImportedData data;
    // The limit applies after the titles are gone, so they do not use up a point.
    if (records->size() > kMaxPoints) {
        records->resize(kMaxPoints);
        data.pointsCut = true;
    }
    std::size_t columns = titles.size();
    for (const Record& row : *records) columns = std::max(columns, row.size());

    bool labelled = false;
    for (std::size_t column = 0; column < columns; ++column) {
        const Kind kind = kindOf(*records, column, separator);
        if (kind == Kind::kDates) {
            datePeriods(*records, data);
        } else if (kind == Kind::kTexts && !labelled) {
            labelled = true;
            for (const Record& row : *records) {
                // Running out of labels stops only the labels; the series keep their values for
                // the remaining points.
                if (static_cast<int>(data.pointLabels.size()) == kMaxLabels) {
                    data.labelsCut = true;
                    break;
                }
                data.pointLabels.push_back(column < row.size() ? row[column] : "");
            }
        } else if (kind == Kind::kNumbers && static_cast<int>(data.series.size()) < kMaxSeries) {
            ImportedSeries series{{}, column < titles.size() ? titles[column] : ""};
            for (const Record& row : *records) {
                const std::optional<Single> value =
                    column < row.size() ? numberOf(row[column], separator) : std::nullopt;
                // An empty or missing cell becomes 0, which keeps one value per record and the
                // series in step with the labels.
                series.values.push_back(value.value_or(0));
            }
            data.series.push_back(std::move(series));
        }
    }
    if (data.series.empty()) return ImportResult::refused(Refusal::kNoValues);
    return ImportResult{std::move(data), std::nullopt};
}

}  // namespace kv::import
