/*
 * Asks where the data starts and what the X axis is called, offering the current values as
 * defaults. A time series goes through a loop that ends only with a valid date; other data takes
 * two plain numbers, and data of type kOther is not asked for a start. Accepted answers go into
 * the shared state and the bank's labels.
 */
#include <algorithm>

#include "graph/editor/dialogue.h"
#include "shared/data/data_types.h"
#include "shared/data/periods.h"

namespace kv::editor {

namespace {

constexpr int kAnswerColumn = 51;
constexpr int kMonthRow = 13;
constexpr int kYearRow = 15;
constexpr int kInvalidRow = 16;

// The typed answer, or the default when nothing was typed.
std::string orDefault(std::string answer, Single value) {
    return answer.empty() ? numberText(value) : answer;
}

std::string answerWithDefault(const Dialogue& d, int row, std::string_view prompt, Single value) {
    d.show(row, std::string(prompt) + "[" + numberText(value) + "]: ");
    return orDefault(d.answerAt(row, kAnswerColumn), value);
}

void clearRows(const Dialogue& d, int first, int last) {
    for (int row = first; row <= last; ++row) d.link.machine.text.writeRow(row, {});
}

constexpr std::string_view kMonthPrompt = "Month(MM) or Lowest value of X ";
constexpr std::string_view kYearPrompt = "Year(YY) or X increment    ";

// A time series starts at a date, asked until it is one: the month must be one of the
// periods of a year, or the data would start at a period that does not exist.
void askDate(const Dialogue& d) {
    SharedState& s = d.link.state;
    const Single dataType = s.dataType;
    for (;;) {
        std::string month;
        // Yearly data has a single period, so the month is shown as 1 and not asked.
        if (dataType == data_type::kYearly) {
            month = "1";
            d.show(kMonthRow, std::string(kMonthPrompt) + "[1]: ");
            d.show(kMonthRow, month, kAnswerColumn);
        } else {
            month = answerWithDefault(d, kMonthRow, kMonthPrompt, s.firstPeriod);
            // A half-year above 2 is not refused but becomes the first: 7 is taken as 1.
            if (dataType == data_type::kHalfYearly && valueOfText(month) > 2) month = "1";
        }
        const std::string year = answerWithDefault(d, kYearRow, kYearPrompt, s.firstYear);
        const std::string date = month + "/" + year;
        const std::optional<PeriodDate> typed = typedDate(date);
        // typedDate sees only the text, so the limit that depends on the data type is checked
        // here; period 0 is refused as well.
        if (typed && typed->period >= 1 && typed->period <= periodsPerYear(dataType)) {
            // The state changes only once the date is accepted, so a retry offers the earlier
            // defaults and not the refused answer.
            s.bank.labels[label::kStartDate] = date;
            s.firstPeriod = typed->period;
            s.firstYear = typed->year;
            return;
        }
        d.show(kInvalidRow, date + " Invalid Date. Press <Ent> to re-enter or Esc:");
        d.key();
        // Wipes the refused answers and the message, so that no leftover characters stand behind
        // the new ones.
        clearRows(d, kMonthRow, kInvalidRow);
    }
}

}  // namespace

void Dialogue::askStart() const {
    SharedState& s = link.state;
    if (s.dataType == data_type::kOther) return;
    if (isTimeSeries(s.dataType)) return askDate(*this);
    s.firstPeriod = static_cast<Single>(
        valueOfText(answerWithDefault(*this, kMonthRow, kMonthPrompt, s.firstPeriod)));
    s.firstYear = static_cast<Single>(
        valueOfText(answerWithDefault(*this, kYearRow, kYearPrompt, s.firstYear)));
}

void Dialogue::askXAxisTitle() const {
    // A reference into the bank: assigning to it below stores the title, and an empty answer keeps
    // the old one.
    std::string& title = link.state.bank.labels[label::kXAxisTitle];
    show(17, "X Axis title [" + title + "]:");
    const std::string answer = answerAt(18, kPromptColumn);
    if (!answer.empty()) title = answer;
}

}  // namespace kv::editor
