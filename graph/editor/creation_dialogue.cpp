/*
 * Asks for the description of a new data set and then empties its Y memory to match. Answers are
 * written to the shared state as they are given, so when the user wants to answer again, the next
 * round offers them as defaults. The name comes first because "T" skips the other questions; the
 * data type comes before the start and the X-axis title, which depend on it.
 */
#include <array>

#include "graph/analysis/memory_operations.h"
#include "graph/editor/dialogue.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_types.h"

namespace kv::editor {

namespace {

constexpr int kAnswerColumn = 52;
// A title of this length or more takes up so much of row 5 that its answer is typed on row 6.
constexpr std::size_t kLongTitle = 27;

struct DataTypeChoice {
    char letter;
    int code;
    const char* name;
};

constexpr std::array<DataTypeChoice, 6> kDataTypes = {{{'M', data_type::kMonthly, "Monthly"},
                                                       {'Q', data_type::kQuarterly, "Quarterly"},
                                                       {'H', data_type::kHalfYearly, "Half-yearly"},
                                                       {'Y', data_type::kYearly, "Yearly"},
                                                       {'S', data_type::kSeries, "Series"},
                                                       {'O', data_type::kOther, "Other"}}};

// Null for a letter outside the table, which makes the data type question repeat.
const DataTypeChoice* choiceOf(char letter) {
    for (const DataTypeChoice& choice : kDataTypes) {
        if (choice.letter == letter) return &choice;
    }
    return nullptr;
}

// Returns a reference, so assigning to a slot changes the shared label itself.
std::string& slot(SharedState& s, int number) {
    return s.bank.labels[static_cast<std::size_t>(number)];
}

void keepUnlessEmpty(std::string& field, const std::string& answer) {
    if (!answer.empty()) field = answer;
}

// Run before the questions, so the brackets show a usable default even the first time.
void fillDefault(std::string& field, const char* value) {
    if (field.empty()) field = value;
}

// The file name typed, or the previous one; it goes on the data drive with the data files'
// extension.
std::string askFileName(const Dialogue& d) {
    SharedState& s = d.link.state;
    d.show(3, "Enter data filename [" + s.dataFileName + "]:");
    std::string name = d.answerAt(3, kAnswerColumn);
    if (name.empty()) name = s.dataFileName;
    const std::string upper = upperCase(name);
    // The extension is matched in any case but the name keeps its own: "sales.kvd" becomes
    // "sales". A bare ".KVD" is not cut, as nothing would be left.
    if (upper.size() > 4 && upper.ends_with(".KVD")) name.resize(name.size() - 4);
    s.dataFileName = name;
    // The label holds the full path while dataFileName stays without drive or extension: "C:" and
    // "sales" give "C:sales.KVD".
    slot(s, label::kDataFileName) = s.dataDrive + name + ".KVD";
    return name;
}

void askTitles(const Dialogue& d) {
    SharedState& s = d.link.state;
    std::string& title = slot(s, label::kGraphTitle);
    d.show(5, "Graph title       [" + title + "]: ");
    if (title.size() >= kLongTitle) {
        keepUnlessEmpty(title, d.answerAt(6, 24));
    } else {
        keepUnlessEmpty(title, d.answerAt(5, kAnswerColumn));
    }
    std::string& units = slot(s, label::kYAxisTitle);
    d.show(7, "Units (Y) title [" + units + "]:");
    keepUnlessEmpty(units, d.answerAt(7, kAnswerColumn));
}

// The data type, asked until one of the six letters (or nothing, the previous one) is typed.
void askDataType(const Dialogue& d) {
    SharedState& s = d.link.state;
    std::string& letter = slot(s, label::kDataTypeLetter);
    for (;;) {
        d.show(9, "Data type (Month Quarter Half Year Series Other)[" + letter + "]:");
        const std::string answer = upperCase(d.answerAt(9, 57));
        // An empty answer falls back on the letter in the slot, and goes through the same check as
        // a typed one.
        const DataTypeChoice* choice = choiceOf(keyOf(answer.empty() ? letter : answer));
        // Wipes columns 57 to 79, so neither a refused answer nor the typed letter shows behind
        // the type's name.
        d.show(9, std::string(23, ' '), 57);
        if (choice == nullptr) continue;
        d.show(9, choice->name, 57);
        letter = std::string(1, choice->letter);
        s.dataType = static_cast<Single>(choice->code);
        return;
    }
}

// Other data: X values typed point by point, or made from the lowest X and the step.
void askOtherKind(const Dialogue& d) {
    SharedState& s = d.link.state;
    s.firstPeriod = 1;
    s.firstYear = 1;
    d.show(11, "[R]andom or Fixed X-values:");
    // Only an answer beginning with F is fixed; anything else, an empty answer included, is random
    // and leaves the X memory as it was.
    const bool fixed = upperCase(d.answerAt(11, kAnswerColumn)).starts_with("F");
    d.show(11, fixed ? "Fixed " : "Random", kAnswerColumn);
    if (!fixed) return;
    // Has to be set before the start is asked, since fixed X-values need a lowest X and a step.
    s.dataType = data_type::kOtherFixed;
    DataMemory& x = memoryNamedBy(s, number_setting::kXMemory);
    x.values.fill(0);
    x.count = 0;
}

// The preset answers of the name "T", for a quick try of the grid.
void presetAnswers(SharedState& s) {
    slot(s, label::kGraphTitle) = "Sales";
    slot(s, label::kDataTypeLetter) = "M";
    slot(s, label::kStartDate) = "1/89";
    slot(s, label::kYAxisTitle) = "Dollars";
    s.dataType = data_type::kMonthly;
    s.firstPeriod = 1;
    s.firstYear = 88;
}

// The new data set's Y memory starts empty, described by the answers.
void emptyYMemory(SharedState& s) {
    DataMemory& y = memoryNamedBy(s, number_setting::kYMemory);
    y.values.fill(0);
    y.count = 0;
    y.dataType = s.dataType;
    // The same two fields hold the first month and year of a time series, or the lowest X and step
    // of other data.
    y.monthOrLowX = s.firstPeriod;
    y.yearOrXStep = s.firstYear;
    y.title = slot(s, label::kGraphTitle);
    y.units = slot(s, label::kYAxisTitle);
    // Memory 0 and the bank's info get the description too, even when the Y memory is another one.
    s.bank.memories[0].dataType = s.dataType;
    s.bank.info.startMonthOrLowX = s.firstPeriod;
    s.bank.info.startYearOrXStep = s.firstYear;
    s.pointCount = 0;
    s.panOffset = 0;
}

}  // namespace

void askForNewDataSet(EditorLink& link, EditorState& editor) {
    const Dialogue d{link};
    SharedState& s = link.state;
    // A zero period or year counts as no start set, so both become 1 and the X-axis title gets its
    // default.
    if (s.firstPeriod == 0 || s.firstYear == 0) {
        s.firstPeriod = 1;
        s.firstYear = 1;
        slot(s, label::kXAxisTitle) = "Days----";
    }
    // One pass is one full round of questions; it ends with the preset name or when the last
    // questions are accepted.
    for (;;) {
        link.machine.text.clear();
        d.show(2, "[File Create Data]");
        editor.createMode = true;
        const std::string name = askFileName(d);
        fillDefault(slot(s, label::kGraphTitle), "Sales");
        fillDefault(slot(s, label::kDataTypeLetter), "M");
        fillDefault(slot(s, label::kStartDate), "1/89");
        fillDefault(slot(s, label::kYAxisTitle), "Dollars");
        if (upperCase(name) == "T") {
            presetAnswers(s);
            editor.decimals = 0;
            break;
        }
        // Labels belong to the points of the earlier data, so they go before the new set is
        // described.
        for (int p = 1; p <= kLabelledPoints; ++p) labelOfPoint(s.bank, p).clear();
        askTitles(d);
        askDataType(d);
        // askDataType has just stored the type afresh, so choosing Other again in a later round
        // asks about fixed X-values again.
        if (s.dataType == data_type::kOther) askOtherKind(d);
        d.askStart();
        if (hasXMemory(s.dataType)) d.askXAxisTitle();
        if (d.askLastQuestions(&editor.decimals)) break;
    }
    // Comes after the loop because it copies the final answers; until then the Y memory keeps its
    // old values.
    emptyYMemory(s);
}

}  // namespace kv::editor
