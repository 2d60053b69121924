#include "shared/data/data_file.h"

#include <algorithm>
#include <memory>

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_file_layout.h"
#include "shared/data/data_file_writer.h"
#include "shared/data/undo_memory.h"

namespace kv {

namespace {

// Joining memories stops one point short of the table's end.
constexpr int kLastJoinedPoint = kMaxPoints - 1;

// A name that cannot be a file name is as missing as one that names no file.
bool fileExists(const pc::DosFileSystem& files, std::string_view name) {
    try {
        return files.exists(name);
    } catch (const pc::DosError& error) {
        if (error.number() == pc::err::kBadFileName) return false;
        throw;
    }
}

// A load brings in a whole data set: what the file does not bring, even when it was cut
// short, is not kept from the one before.  The reader empties the point labels itself.
void emptyFiledData(SharedState& state) {
    for (int number = 0; number < data_file::kFiledMemories; ++number) {
        state.bank.memories[static_cast<std::size_t>(number)] = DataMemory{};
    }
    state.bank.labels[label::kXAxisTitle].clear();
    state.settingTexts[text_setting::kHeading].clear();
}

LoadReport read(SharedState& state, DataFiles& dataFiles, std::string_view name, ReadMode mode,
                int offset) {
    LoadReport report;
    if (!fileExists(dataFiles.files, name)) {
        report.outcome = LoadReport::Outcome::kNotFound;
        return report;
    }
    if (state.macroPlaying == 0) report.shownName = name;

    // The read fills a copy, which becomes the state only when the file was read: a read
    // error leaves the data as they were.  On the heap: the bank is large.
    auto working = std::make_unique<SharedState>(state);
    if (mode == ReadMode::kLoad) {
        emptyFiledData(*working);
        dropUndoCopy(*working);
        working->shiftCounter = 0;
    } else {
        keepUndoCopy(*working);
    }
    ReadResult result;
    try {
        pc::InputFile file = pc::InputFile::open(dataFiles.files.resolve(name));
        result = readDataFile(*working, file, mode, offset);
    } catch (const pc::DosError& error) {
        result.end = ReadResult::End::kFault;
        result.fault = ReadFault{error.number(), "open"};
    }
    if (result.end != ReadResult::End::kFault) state = std::move(*working);

    report.statisticsWindowOff = result.statisticsWindowOff;
    switch (result.end) {
        case ReadResult::End::kComplete: report.outcome = LoadReport::Outcome::kLoaded; break;
        case ReadResult::End::kCutShort: report.outcome = LoadReport::Outcome::kCutShort; break;
        case ReadResult::End::kFault:
            report.outcome = LoadReport::Outcome::kFailed;
            report.error =
                ReadErrorReport{result.fault->number, result.fault->place, ++dataFiles.readErrors};
            break;
    }
    return report;
}

}  // namespace

std::string ReadErrorReport::text() const {
    return "KSRD File read error: " + std::to_string(number) + " at " + place + " #" +
           std::to_string(runningCount);
}

LoadReport loadDataFile(SharedState& state, DataFiles& dataFiles, std::string_view name,
                        ReadMode mode) {
    return read(state, dataFiles, name, mode, 0);
}

LoadReport joinDataFile(SharedState& state, DataFiles& dataFiles, std::string_view name) {
    const int offset = pointsOf(memoryNamedBy(state, number_setting::kYMemory));
    return read(state, dataFiles, name, ReadMode::kJoin, offset);
}

int joinMemory(SharedState& state, int memory) {
    if (memory < 0 || memory > kUndoMemory) return 0;
    // A copy, as the undo copy may overwrite the memory joined (U itself).
    const DataMemory source = state.bank.memories[static_cast<std::size_t>(memory)];
    keepUndoCopy(state);
    DataMemory& y = memoryNamedBy(state, number_setting::kYMemory);
    const int start = pointsOf(y);
    const int appended = std::clamp(kLastJoinedPoint - start, 0, pointsOf(source));
    for (int point = 1; point <= appended; ++point) {
        y.values[static_cast<std::size_t>(start + point)] =
            source.values[static_cast<std::size_t>(point)];
    }
    y.count = static_cast<Single>(start + appended);
    return appended;
}

void saveDataFile(SharedState& state, const pc::DosFileSystem& files, std::string_view name,
                  GraphStart start) {
    pc::saveFile(files.resolve(name), dataFileText(state));
    DataMemoryBank& bank = state.bank;
    const DataMemory& y = memoryNamedBy(state, number_setting::kYMemory);
    bank.labels[label::kDataFileName] = name;
    bank.labels[label::kGraphTitle] = y.title;
    bank.labels[label::kYAxisTitle] = y.units;
    bank.info.startMonthOrLowX = start.firstPeriod;
    bank.info.startYearOrXStep = start.firstYear;
}

void saveTableListing(const SharedState& state, const pc::DosFileSystem& files,
                      std::string_view name) {
    const int points = pointsOf(memoryNamedBy(state, number_setting::kYMemory));
    pc::saveFile(files.resolve(name), tableListingText(state, points));
}

}  // namespace kv
