/*
 * Carries an import from the reader's result into the shared state and from there to the text of a
 * data file. targetMemories chooses the memory numbers, which the caller hands to placeImport in a
 * Placement. placeImport then writes values, labels, titles, type and start, keeping the copies of
 * type and start in the state and the bank in step. importDataFileText works on the state as it
 * stands, so it belongs after placeImport.
 */
#include "file/import/import_placement.h"

#include <algorithm>
#include <memory>

#include "shared/data/bank_access.h"
#include "shared/data/data_file_layout.h"
#include "shared/data/data_file_writer.h"
#include "shared/data/data_types.h"

namespace kv::import {

std::vector<int> targetMemories(const SharedState& state, Targets targets, std::size_t series) {
    const int y = memoryNumberIn(state, number_setting::kYMemory);
    const int x = memoryNumberIn(state, number_setting::kXMemory);
    switch (targets) {
        case Targets::kTargetMemory: return {y};
        case Targets::kXThenY: return {x, y};
        case Targets::kYThenX: return {y, x};
        case Targets::kInOrder: break;
    }
    std::vector<int> memories;
    for (int memory = 0; memory < static_cast<int>(std::min<std::size_t>(series, kMaxSeries));
         ++memory) {
        memories.push_back(memory);
    }
    return memories;
}

void placeImport(SharedState& state, const ImportedData& data, const Placement& placement) {
    DataMemoryBank& bank = state.bank;
    const auto type = static_cast<Single>(placement.dataType);
    PeriodDate start = placement.start;
    if (start.period == 0) start.period = 1;
    // Outside the time series types the two start fields hold the lowest X and the step; a step of
    // 0 would put all points on one X.
    if (!isTimeSeries(type) && start.year == 0) start.year = 1;

    int points = 0;
    // Series and memories are paired by index, and the shorter list ends the loop.
    for (std::size_t n = 0; n < data.series.size() && n < placement.memories.size(); ++n) {
        const ImportedSeries& series = data.series[n];
        DataMemory& memory = bank.memories[static_cast<std::size_t>(placement.memories[n])];
        const int read = static_cast<int>(std::min<std::size_t>(series.values.size(), kMaxPoints));
        // Point 1 is stored at index 1; index 0 is left as it is.
        std::copy_n(series.values.begin(), read, memory.values.begin() + 1);
        // With 12 points asked for and 5 read, the count is 12 and points 6 to 12 keep what the
        // memory held.
        const int count = std::clamp(placement.points.value_or(read), 0, kMaxPoints);
        memory.count = static_cast<Single>(count);
        memory.monthOrLowX = start.period;
        memory.yearOrXStep = start.year;
        if (!series.title.empty()) memory.title = series.title;
        // The longest series sets the point count of the whole state.
        points = std::max(points, count);
    }
    if (!data.pointLabels.empty()) {
        // All the point label slots are emptied first, or a shorter import would leave old labels
        // on its later points. An import without labels leaves the slots alone.
        for (int slot = label::kFirstPointLabel; slot < kLabelSlots; ++slot) {
            bank.labels[static_cast<std::size_t>(slot)].clear();
        }
        const std::size_t labels = std::min<std::size_t>(data.pointLabels.size(), kMaxLabels);
        std::copy_n(data.pointLabels.begin(), labels,
                    bank.labels.begin() + label::kFirstPointLabel);
    }
    DataMemory& target = memoryNamedBy(state, number_setting::kYMemory);
    if (data.yAxisTitle) {
        bank.labels[label::kYAxisTitle] = *data.yAxisTitle;
        target.units = *data.yAxisTitle;
        state.currentUnits = *data.yAxisTitle;
    }
    if (data.xAxisTitle) bank.labels[label::kXAxisTitle] = *data.xAxisTitle;
    // Appended, not assigned: the heading already there stays in front.
    state.settingTexts[text_setting::kHeading] += data.heading;

    state.dataType = type;
    bank.memories[0].dataType = type;
    target.dataType = type;
    const std::string letter(dataTypeLetter(type));
    bank.labels[label::kDataTypeLetter] = letter;
    state.settingTexts[text_setting::kDataTypeLetter] = letter;
    state.pointCount = static_cast<Single>(points);
    state.firstPeriod = start.period;
    state.firstYear = start.year;
    bank.info.startMonthOrLowX = start.period;
    bank.info.startYearOrXStep = start.year;
}

std::string filedText(std::string_view text) {
    std::string filed(text);
    std::replace(filed.begin(), filed.end(), ',', ';');
    // A line end inside a text becomes a blank, so that the text stays on one line.
    std::replace_if(
        filed.begin(), filed.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    // Only the first character matters here: "A",B with its quotes becomes 'A";B.
    if (filed.starts_with('"')) filed[0] = '\'';
    return filed;
}

std::string importDataFileText(const SharedState& state) {
    // Works on a full copy, so the changes to titles, units and labels reach the file text but not
    // the live state.
    auto filed = std::make_unique<SharedState>(state);
    for (int number = 0; number < data_file::kFiledMemories; ++number) {
        DataMemory& memory = filed->bank.memories[static_cast<std::size_t>(number)];
        memory.monthOrLowX = state.firstPeriod;
        memory.yearOrXStep = state.firstYear;
        memory.title = filedText(memory.title);
        memory.units = filedText(memory.units);
    }
    for (int slot = label::kXAxisTitle; slot <= data_file::kLastFiledLabel; ++slot) {
        std::string& text = filed->bank.labels[static_cast<std::size_t>(slot)];
        text = filedText(text);
    }
    return dataFileText(*filed);
}

}  // namespace kv::import
