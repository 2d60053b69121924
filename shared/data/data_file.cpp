#include "shared/data/data_file.h"

#include <algorithm>

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_file_writer.h"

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

LoadReport read(SharedState& state, DataFiles& dataFiles, std::string_view name, ReadMode mode,
                int offset) {
    LoadReport report;
    if (!fileExists(dataFiles.files, name)) {
        report.outcome = LoadReport::Outcome::kNotFound;
        return report;
    }
    if (state.macroPlaying == 0) report.shownName = name;

    ReadResult result;
    try {
        pc::InputFile file = pc::InputFile::open(dataFiles.files.resolve(name));
        result = readDataFile(state, file, mode, offset);
    } catch (const pc::DosError& error) {
        result.end = ReadResult::End::kFault;
        result.fault = ReadFault{error.number(), "open"};
    }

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
    DataMemory& y = memoryNamedBy(state, number_setting::kYMemory);
    const DataMemory& source = state.bank.memories[static_cast<std::size_t>(memory)];
    const int start = pointsOf(y);
    const int appended = std::clamp(kLastJoinedPoint - start, 0, pointsOf(source));
    // Reading point i before writing point start + i also joins a memory to itself.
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
