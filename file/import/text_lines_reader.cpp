/*
 * Turns lines of text into series of numbers with titles or point labels. read() hands each line
 * it keeps either to directive() or through scan() to add(), which stores it by the orientation
 * chosen. What has been gathered lives in data_, series_ and points_ from line to line, so the
 * order of the lines shapes the result. At the end read() pads the series to one length and moves
 * them out, which makes one scan object good for one read.
 */
#include "file/import/import_readers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "shared/shared_state.h"
#include "shared/values/number_text.h"

namespace kv::import {

namespace {

struct ScannedLine {
    std::vector<Single> numbers;
    std::string text;
    bool cut = false;  // more numbers than a memory holds
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool startsNumber(std::string_view line, std::size_t at) {
    const char c = line[at];
    if (isDigit(c)) return true;
    if (c != '-' && c != '.') return false;
    // A sign or a point alone is no number: "Sales - East" stays one text.
    return at + 1 < line.size() && (isDigit(line[at + 1]) || line[at + 1] == '.');
}

// `at` is the start of a number that startsNumber() accepted. A "-" is taken anywhere but a "+"
// only just after E: "1E+5" is one token, while "1+5" ends after the 1.
std::size_t numberEnd(std::string_view line, std::size_t at) {
    for (++at; at < line.size(); ++at) {
        const char c = line[at];
        const bool signOfExponent = (c == '+' || c == '-') && (line[at - 1] == 'E');
        if (!isDigit(c) && c != '.' && c != '-' && c != 'E' && !signOfExponent) break;
    }
    return at;
}

void addText(std::string& text, std::string_view item) {
    const std::size_t first = item.find_first_not_of(" \t\"'");
    if (first == std::string_view::npos) return;
    item = item.substr(first, item.find_last_not_of(" \t\"'") + 1 - first);
    if (!text.empty()) text += ' ';
    text += item;
}

// Texts are joined by one blank wherever they stand among the numbers: "Sales 1990,12 East" gives
// the numbers 1990 and 12 and the text "Sales East".
ScannedLine scan(std::string_view line) {
    ScannedLine scanned;
    std::size_t at = 0;
    while (at < line.size()) {
        const char c = line[at];
        if (startsNumber(line, at)) {
            const std::size_t end = numberEnd(line, at);
            const double value = valueOrInfinity(line.substr(at, end - at));
            // Tested before the cast, since converting a double beyond the range of Single is
            // undefined; such a value is dropped.
            if (std::fabs(value) <= std::numeric_limits<Single>::max()) {
                if (static_cast<int>(scanned.numbers.size()) < kMaxPoints) {
                    scanned.numbers.push_back(static_cast<Single>(value));
                } else {
                    scanned.cut = true;
                }
            }
            at = end;
        } else if (c > '9') {
            std::size_t end = at;
            while (end < line.size() &&
                   !(line[end] == ' ' && end + 1 < line.size() && startsNumber(line, end + 1))) {
                ++end;
            }
            addText(scanned.text, line.substr(at, end - at));
            at = end;
        } else {
            ++at;
        }
    }
    return scanned;
}

class TextLinesScan {
public:
    explicit TextLinesScan(Orientation orientation) : orientation_(orientation) {}

    ImportResult read(std::string_view bytes) {
        for (std::string_view line : sourceLines(bytes)) {
            // A line of blanks alone gives npos here; min turns that into the whole length, so the
            // line comes out empty and is passed over.
            line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
            if (line.empty() || line.find('@') != std::string_view::npos) continue;
            if (line[0] == '!') {
                directive(line);
            } else {
                add(scan(line));
            }
        }
        if (series_.empty()) return ImportResult::refused(Refusal::kNoValues);
        // max_element needs at least one series to point at, which the refusal above ensures.
        const std::size_t longest =
            std::max_element(series_.begin(), series_.end(), [](const auto& a, const auto& b) {
                return a.values.size() < b.values.size();
            })->values.size();
        for (ImportedSeries& series : series_) series.values.resize(longest, 0);
        data_.series = std::move(series_);
        return ImportResult{std::move(data_), std::nullopt};
    }

private:
    void directive(std::string_view line) {
        if (line.size() < 2) return;
        const std::string argument(line.substr(2));
        switch (line[1]) {
            // Headings add up, each ended by a carriage return, while a repeated Y or X title
            // replaces the one before.
            case 'H': data_.heading += argument + '\r'; break;
            case 'Y': data_.yAxisTitle = argument; break;
            case 'X': data_.xAxisTitle = argument; break;
            case 'L': label(argument); break;
            default: break;
        }
    }

    void label(const std::string& text) {
        if (text.empty() || orientation_ != Orientation::kColumn) return;
        if (static_cast<int>(data_.pointLabels.size()) < kMaxLabels) {
            data_.pointLabels.push_back(text);
        } else {
            data_.labelsCut = true;
        }
    }

    void add(ScannedLine line) {
        data_.pointsCut = data_.pointsCut || line.cut;
        if (orientation_ == Orientation::kRow) {
            if (line.numbers.empty() || static_cast<int>(series_.size()) >= kMaxSeries) return;
            series_.push_back({std::move(line.numbers), std::move(line.text)});
            return;
        }
        if (points_ >= kMaxPoints) {
            data_.pointsCut = data_.pointsCut || !line.numbers.empty();
            return;
        }
        // Comes before the test for numbers, so a line of text alone still gives a label though it
        // adds no point.
        label(line.text);
        if (line.numbers.empty()) return;
        if (line.numbers.size() > kMaxSeries) line.numbers.resize(kMaxSeries);
        if (series_.size() < line.numbers.size()) series_.resize(line.numbers.size());
        for (std::size_t column = 0; column < line.numbers.size(); ++column) {
            std::vector<Single>& values = series_[column].values;
            // Fills the points at which this column had no number. Lines "1 2", "3", "4 5" give
            // series 1 the values 2, 0, 5: at the third line points_ is 2, so the lone 2 first
            // grows to 2, 0.
            values.resize(static_cast<std::size_t>(points_), 0);
            values.push_back(line.numbers[column]);
        }
        ++points_;
    }

    Orientation orientation_;
    ImportedData data_;
    std::vector<ImportedSeries> series_;
    int points_ = 0;
};

}  // namespace

ImportResult readTextLines(std::string_view bytes, Orientation orientation) {
    return TextLinesScan(orientation).read(bytes);
}

}  // namespace kv::import
