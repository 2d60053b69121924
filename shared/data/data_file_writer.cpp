/*
 * Builds the text of a data file or a table listing in memory and returns it as one string. Both
 * functions read the shared state without changing it and collect their lines in a Lines object,
 * which puts the line end after each. dataFileText sends its numbers through numberText, while
 * tableListingText uses fieldText, which falls back on exponentText when that text is too long for
 * its column.
 */
#include "shared/data/data_file_writer.h"

#include <algorithm>
#include <cstdio>

#include "shared/data/bank_access.h"
#include "shared/data/data_file_layout.h"
#include "shared/data/memory_names.h"

namespace kv {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::size_t kFieldWidth = 10;

class Lines {
public:
    void add(std::string_view line) {
        text_ += line;
        text_ += kLineEnd;
    }
    // Moves the text out, so it is called once, after the last line has been added.
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// The count in the header line and the number of value lines come from the same pointsOf result,
// so they agree. Monthly data, code 12, is filed as type 112.
void addBlock(Lines& lines, const DataMemory& memory, Single dataType) {
    const int points = pointsOf(memory);
    lines.add(numberText(memory.monthOrLowX) + "," + numberText(memory.yearOrXStep) + "," +
              numberText(static_cast<Single>(points)) + "," +
              numberText(dataType + data_file::kTwelveMemoryTypeMark));
    lines.add(memory.title);
    lines.add(memory.units);
    for (int point = 1; point <= points; ++point) {
        lines.add(numberText(memory.values[static_cast<std::size_t>(point)]));
    }
}

// A memory the file does not keep has no name there; the reader then keeps its own choice.
std::string_view filedName(int memory) {
    return memory < data_file::kFiledMemories ? memoryName(memory) : "-";
}

std::string memoriesLine(const SharedState& state) {
    std::string line(data_file::kMemoriesMark);
    for (const int setting :
         {number_setting::kXMemory, number_setting::kYMemory, number_setting::kZMemory}) {
        line += ' ';
        line += filedName(memoryNumberIn(state, setting));
    }
    return line;
}

bool endsLabels(const std::string& label) { return label.empty() || label == " "; }

// The exponent form with `decimals` digits after the point, trailing zeros dropped: the form
// numberText uses, shorter.
std::string exponentText(Single value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*E", decimals, static_cast<double>(value));
    std::string result(text);
    const std::size_t exponent = result.find('E');
    // With six decimals, 1.5E7 goes from "1.500000E+07" to "1.5E+07"; for 2E7 the point is dropped
    // as well, giving "2E+07".
    std::size_t mantissaEnd = result.find_last_not_of('0', exponent - 1) + 1;
    if (result[mantissaEnd - 1] == '.') --mantissaEnd;
    return result.erase(mantissaEnd, exponent - mantissaEnd);
}

std::string fieldText(Single value) {
    std::string text = numberText(value);
    // A text such as "-1.234567E-05" has 13 characters; the loop goes down to three decimals,
    // where "-1.235E-05" just fits.
    for (int decimals = 6; text.size() > kFieldWidth && decimals >= 0; --decimals) {
        text = exponentText(value, decimals);
    }
    // This only pads, since the loop has already brought the text within the width.
    text.resize(kFieldWidth, ' ');
    return text;
}

}  // namespace

std::string dataFileText(const SharedState& state) {
    const DataMemoryBank& bank = state.bank;
    Lines lines;
    for (int memory = 0; memory < data_file::kFiledMemories; ++memory) {
        addBlock(lines, bank.memories[static_cast<std::size_t>(memory)], state.dataType);
    }
    lines.add(bank.labels[label::kXAxisTitle]);
    for (int slot = label::kFirstPointLabel; slot <= data_file::kLastFiledLabel; ++slot) {
        const std::string& text = bank.labels[static_cast<std::size_t>(slot)];
        if (endsLabels(text)) break;
        lines.add(text);
    }
    lines.add(memoriesLine(state));
    lines.add(std::string(data_file::kHeadingMark) + state.settingTexts[text_setting::kHeading]);
    lines.add("");
    return lines.take();
}

std::string tableListingText(const SharedState& state, int points) {
    const auto& memories = state.bank.memories;
    // Marks the end of the listed run: the first filed memory without points. If memory 1 is
    // empty, memory 2 is left out even when it holds values.
    const auto filled =
        std::find_if(memories.begin(), memories.begin() + data_file::kFiledMemories,
                     [](const DataMemory& memory) { return pointsOf(memory) == 0; });
    Lines lines;
    std::string titles;
    for (auto memory = memories.begin(); memory != filled; ++memory) titles += memory->title + " ";
    lines.add(titles);
    // The clamp keeps the index inside a memory; with zero or fewer points only the titles line is
    // written.
    for (int point = 1; point <= std::clamp(points, 0, kMaxPoints); ++point) {
        std::string line;
        for (auto memory = memories.begin(); memory != filled; ++memory) {
            line += fieldText(memory->values[static_cast<std::size_t>(point)]);
        }
        lines.add(line);
    }
    return lines.take();
}

}  // namespace kv
