/*
 * Builds the data listing as plain text lines, leaving the output to the caller. The file and
 * statistics lines come first, then a heading and one row per point, both built from the same
 * column widths so that they line up. Memories are read through one lookup that bounds their
 * numbers, and the periods are counted from the start of the Y memory.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "graph/listing/listing_texts.h"
#include "shared/data/periods.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr int kPeriodWidth = 9;
constexpr int kValueWidth = 11;
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A number as the old print statement wrote it: the signed text form and a blank after it.
std::string printed(Single value) { return signedText(value) + " "; }

std::string rightAligned(std::string text, int width) {
    // Text that already fills the width is returned whole, so a long number pushes the line wider
    // instead of losing digits.
    if (static_cast<int>(text.size()) >= width) return text;
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

std::string leftAligned(std::string text, int width) {
    text.resize(std::max<std::size_t>(text.size(), static_cast<std::size_t>(width)), ' ');
    return text;
}

std::string withoutTrailingBlanks(std::string text) {
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text
    // is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

int wholeNumber(Single value) { return static_cast<int>(std::lround(value)); }

// The period of point `point` (1-based) counted from the start of the Y memory: the month
// and the year, the year, or for other data its label or number.
std::string periodText(const SharedState& s, const DataMemory& y, int point) {
    const int year = 1900 + wholeNumber(centuryYear(y.yearOrXStep));
    if (s.dataType == 12) {
        // Months are counted from January of the start year. A start in month 11 puts point 3 at
        // 10 + 2 = 12, which is Jan of the next year; a month of 0 counts as January.
        const int months = std::max(wholeNumber(y.monthOrLowX) - 1, 0) + point - 1;
        return std::string(kMonths[static_cast<std::size_t>(months % 12)]) + " " +
               std::to_string(year + months / 12);
    }
    if (s.dataType == 1) return " " + std::to_string(year + point - 1);
    const int slot = label::kFirstPointLabel + point - 1;
    if (slot < kLabelSlots) {
        const std::string& label = s.bank.labels[static_cast<std::size_t>(slot)];
        // An empty or single-blank label falls through to the point number. The cut to 8
        // characters leaves one blank before the next column.
        if (!label.empty() && label != " ") return label.substr(0, kPeriodWidth - 1);
    }
    return signedText(static_cast<Single>(point));
}

std::string periodHeading(Single dataType) {
    if (dataType == 12) return "  Month";
    if (dataType == 1) return "  Year";
    return "  Point";
}

}  // namespace

std::vector<std::string> dataListing(const SharedState& s, ListedMemories memories, Single yMean,
                                     Single yStandardDeviation) {
    // Bounds the range before anything is read: memories 2 to 11 become 2 to 7, six in number.
    const int first = std::clamp(memories.first, 0, kUndoMemory - 1);
    const int last = std::clamp(memories.last, first, first + kMostListedMemories - 1);
    // The Y and X numbers come from settings that are not checked here, so the lookup holds them
    // to 0 through kWorkMemory before indexing.
    const auto memory = [&s](int number) -> const DataMemory& {
        return s.bank.memories[static_cast<std::size_t>(std::clamp(number, 0, kWorkMemory))];
    };
    const int yNumber = wholeNumber(s.settingNumbers[number_setting::kYMemory]);
    const int xNumber = wholeNumber(s.settingNumbers[number_setting::kXMemory]);
    const DataMemory& y = memory(yNumber);

    std::vector<std::string> lines;
    lines.push_back("File: " + s.dataFileName);
    lines.push_back("Y memory =" + printed(static_cast<Single>(yNumber)) + printed(y.count) +
                    "values.");
    lines.push_back(withoutTrailingBlanks(
        "Y-Mean:" + printed(yMean) + "     Standard deviation:" + printed(yStandardDeviation)));
    if (s.dataType == -1) {
        lines.push_back("X memory =" + printed(static_cast<Single>(xNumber)) +
                        printed(memory(xNumber).count) + "values.");
    }

    std::string heading = leftAligned(periodHeading(s.dataType), kPeriodWidth);
    int points = 0;
    for (int m = first; m <= last; ++m) {
        // Titles are cut to 10 characters in a column of 11, so neighbouring headings keep a blank
        // between them.
        heading += rightAligned(memory(m).title.substr(0, kValueWidth - 1), kValueWidth);
        points = std::max(points, wholeNumber(memory(m).count));
    }
    lines.push_back(withoutTrailingBlanks(heading));
    // Rows run to the longest listed memory, which may hold more points than the Y memory.
    for (int point = 1; point <= std::min(points, kMaxPoints); ++point) {
        std::string line = leftAligned(periodText(s, y, point), kPeriodWidth);
        for (int m = first; m <= last; ++m) {
            const DataMemory& listed = memory(m);
            // Values are indexed by the 1-based point itself. A missing value is still padded to
            // the full width, which keeps the columns to its right in place.
            const bool held = point <= wholeNumber(listed.count);
            line += rightAligned(
                held ? signedText(listed.values[static_cast<std::size_t>(point)]) : std::string(),
                kValueWidth);
        }
        lines.push_back(withoutTrailingBlanks(line));
    }
    return lines;
}

}  // namespace kv
