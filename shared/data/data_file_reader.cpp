#include "shared/data/data_file_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include "pc/core/dos_error.h"
#include "shared/data/bank_access.h"
#include "shared/data/data_file_layout.h"
#include "shared/data/data_types.h"
#include "shared/data/memory_names.h"

namespace kv {

namespace {

using End = ReadResult::End;

struct BlockHeader {
    Single monthOrLowX = 0;
    Single yearOrXStep = 0;
    // The values that follow in the file, a whole number; only the first 1024 are kept.
    double count = 0;
    Single dataType = 0;
    std::string title;
    std::string units;
};

class Reader {
public:
    Reader(SharedState& state, pc::InputFile& file, ReadMode mode, int offset)
        : state_(state),
          file_(file),
          mode_(mode),
          offset_(mode == ReadMode::kJoin ? std::clamp(offset, 0, kMaxPoints) : 0) {}

    ReadResult run() {
        try {
            readFile();
        } catch (const pc::DosError& error) {
            result_.end = End::kFault;
            result_.fault = ReadFault{error.number(), place_};
        }
        if (started_) bringIntoStep();
        return result_;
    }

private:
    DataMemory& memory(int number) {
        return state_.bank.memories[static_cast<std::size_t>(number)];
    }
    std::string& label(int slot) { return state_.bank.labels[static_cast<std::size_t>(slot)]; }

    // A number of the file, which must fit a single-precision real as the old platform's
    // variables did: a larger one is an overflow.
    Single number() {
        const double value = file_.readNumber();
        if (std::fabs(value) > std::numeric_limits<Single>::max()) {
            pc::raise(pc::err::kOverflow, place_);
        }
        return static_cast<Single>(value);
    }

    BlockHeader header(int block) {
        place_ = "header " + std::to_string(block);
        BlockHeader header;
        header.monthOrLowX = number();
        header.yearOrXStep = number();
        header.count = std::floor(std::max(double{number()}, 0.0));
        header.dataType = number();
        // Texts are whole lines, so a title may hold commas and quotes.
        header.title = file_.readLine();
        header.units = file_.readLine();
        return header;
    }

    // Reads the `count` values of the file into `target` after the offset and settles its
    // count to what was kept, also when the read fails; with a header, the block's fields go
    // with them.  Values past point 1024 are read but not kept, so the next block is read from
    // where it starts.  A join leaves a memory it brings no values for as it was.  False when
    // the file ended first.
    bool values(DataMemory& target, const BlockHeader* header, double count) {
        double read = 0;
        const auto settle = [&] {
            if (mode_ == ReadMode::kJoin && read == 0) return;
            if (header != nullptr) {
                target.monthOrLowX = header->monthOrLowX;
                target.yearOrXStep = header->yearOrXStep;
                target.dataType = header->dataType;
                target.title = header->title;
                target.units = header->units;
            }
            target.count = static_cast<Single>(std::min(offset_ + read, double{kMaxPoints}));
        };
        try {
            // Every item read moves on in the file, so even a huge count ends at its end.
            for (; read < count; ++read) {
                if (file_.atEnd()) break;
                const Single value = number();
                const double point = offset_ + read + 1;
                if (point <= kMaxPoints) target.values[static_cast<std::size_t>(point)] = value;
            }
        } catch (const pc::DosError&) {
            settle();
            throw;
        }
        settle();
        return read == count;
    }

    bool block(DataMemory& target, const BlockHeader& header, int number) {
        place_ = "values " + std::to_string(number);
        return values(target, &header, header.count);
    }

    void readFile() {
        BlockHeader first = header(0);
        twelveMemories_ = first.dataType > data_file::kOneMemoryTypeLimit;
        if (twelveMemories_) first.dataType -= data_file::kTwelveMemoryTypeMark;
        // From here on the file replaces the data set.
        started_ = true;
        type_ = first.dataType;
        state_.dataType = type_;
        result_.statisticsWindowOff = type_ == data_type::kOther;
        if (mode_ != ReadMode::kLoadYAndX) {
            for (int slot = label::kFirstPointLabel; slot <= data_file::kLastFiledLabel; ++slot) {
                label(slot).clear();
            }
        }

        DataMemory& target = mode_ == ReadMode::kLoadYAndX
                                 ? memoryNamedBy(state_, number_setting::kYMemory)
                                 : memory(0);
        if (!block(target, first, 0)) return cutShort();
        if (twelveMemories_) {
            readTwelveMemoryRest();
        } else {
            readOneMemoryRest(first.count);
        }
    }

    void readTwelveMemoryRest() {
        if (mode_ == ReadMode::kLoadYAndX) {
            // An Other file keeps its X values in the block after the Y values.
            if (!hasXMemory(type_)) return;
            if (file_.atEnd()) return cutShort();
            BlockHeader x = header(1);
            x.dataType -= data_file::kTwelveMemoryTypeMark;
            if (!block(memoryNamedBy(state_, number_setting::kXMemory), x, 1)) cutShort();
            return;
        }
        for (int number = 1; number < data_file::kFiledMemories; ++number) {
            if (file_.atEnd()) return cutShort();
            BlockHeader next = header(number);
            next.dataType -= data_file::kTwelveMemoryTypeMark;
            if (!block(memory(number), next, number)) return cutShort();
        }
        if (!readXTitle()) return;
        readLabels();
    }

    void readOneMemoryRest(double count) {
        if (hasXMemory(type_)) {
            place_ = "X values";
            if (!values(memoryNamedBy(state_, number_setting::kXMemory), nullptr, count)) {
                return cutShort();
            }
        }
        if (!readXTitle()) return;
        if (mode_ != ReadMode::kLoadYAndX && type_ <= 0) readLabels();
    }

    bool readXTitle() {
        if (file_.atEnd()) {
            cutShort();
            return false;
        }
        place_ = "X title";
        label(label::kXAxisTitle) = file_.readLine();
        xTitleRead_ = true;
        return true;
    }

    // Point labels, the memory numbers and the heading, up to the empty line that ends the
    // file.  Every line after the "!H" line continues the heading, whatever it starts with,
    // so a heading line never turns into a memory setting.  Only the labels the file can
    // keep are taken; the heading may have any number of lines.
    void readLabels() {
        place_ = "labels";
        bool inHeading = false;
        std::string heading;
        // Lines past the last filed slot all count as that slot + 1, which is not kept.
        for (int slot = label::kFirstPointLabel; !file_.atEnd();
             slot = std::min(slot + 1, data_file::kLastFiledLabel + 1)) {
            const std::string line = file_.readLine();
            if (line.empty()) break;
            if (inHeading) {
                heading += '\r';
                heading += line;
            } else if (line.starts_with(data_file::kHeadingMark)) {
                inHeading = true;
                heading = line.substr(data_file::kHeadingMark.size());
            } else if (line.starts_with(data_file::kMemoriesMark)) {
                readMemoryNumbers(line);
            } else if (slot <= data_file::kLastFiledLabel) {
                label(slot) = line;
            }
        }
        if (inHeading) state_.settingTexts[text_setting::kHeading] = heading;
    }

    // "!M X Y Z": one character each at fixed places.  The X and Z memories matter only to
    // Other data; a one-memory file has put its X values into the X memory already, so that
    // one stays.  A place that names no memory leaves that memory as it was.
    void readMemoryNumbers(std::string_view line) {
        const auto take = [&](std::size_t at, int setting) {
            if (at >= line.size()) return;
            if (const std::optional<int> named = askedMemory(line.substr(at, 1))) {
                state_.settingNumbers[static_cast<std::size_t>(setting)] =
                    static_cast<Single>(*named);
            }
        };
        take(data_file::kYMemoryColumn, number_setting::kYMemory);
        if (type_ < 0) {
            if (twelveMemories_) take(data_file::kXMemoryColumn, number_setting::kXMemory);
            take(data_file::kZMemoryColumn, number_setting::kZMemory);
        }
    }

    void cutShort() { result_.end = End::kCutShort; }

    void bringIntoStep() {
        const DataMemory& first = memory(0);
        state_.bank.info.startMonthOrLowX = first.monthOrLowX;
        state_.bank.info.startYearOrXStep = first.yearOrXStep;
        memory(0).dataType = type_;
        DataMemory& y = memoryNamedBy(state_, number_setting::kYMemory);
        y.dataType = type_;
        memoryNamedBy(state_, number_setting::kXMemory).dataType = type_;
        const std::string letter(dataTypeLetter(type_));
        label(label::kDataTypeLetter) = letter;
        state_.settingTexts[text_setting::kDataTypeLetter] = letter;
        if (isTimeSeries(type_)) label(label::kFirstPointLabel).clear();
        // The X values of Other data are the X memory, and the X-axis title is its title: the
        // file's X-axis title when the read got that far, else the title of its X block.
        if (type_ == data_type::kOther) {
            DataMemory& x = memoryNamedBy(state_, number_setting::kXMemory);
            if (xTitleRead_) {
                x.title = label(label::kXAxisTitle);
            } else {
                label(label::kXAxisTitle) = x.title;
            }
        }
        label(label::kYAxisTitle) = y.units;
        if (result_.statisticsWindowOff) state_.settingNumbers[number_setting::kZoomWindow] = 0;
    }

    SharedState& state_;
    pc::InputFile& file_;
    ReadMode mode_;
    int offset_;
    ReadResult result_;
    Single type_ = 0;
    bool twelveMemories_ = false;
    bool xTitleRead_ = false;
    bool started_ = false;
    std::string place_;
};

}  // namespace

ReadResult readDataFile(SharedState& state, pc::InputFile& file, ReadMode mode, int offset) {
    return Reader(state, file, mode, offset).run();
}

}  // namespace kv
