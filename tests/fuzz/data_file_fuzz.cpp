#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "shared/data/bank_access.h"
#include "shared/data/data_file_reader.h"
#include "shared/data/data_file_writer.h"
#include "shared/data/data_types.h"

namespace {

using kv::ReadMode;
using kv::ReadResult;

void check(bool holds) {
    if (!holds) __builtin_trap();
}

std::unique_ptr<kv::SharedState> startingState(ReadMode mode) {
    auto state = std::make_unique<kv::SharedState>();
    state->settingNumbers[kv::number_setting::kXMemory] = 1;
    state->settingNumbers[kv::number_setting::kZMemory] = 2;
    // A join then appends close to the end of the table.
    if (mode == ReadMode::kJoin) state->bank.memories[0].count = 1000;
    return state;
}

ReadResult read(kv::SharedState& state, const std::string& bytes, ReadMode mode) {
    kv::pc::InputFile file = kv::pc::InputFile::fromBytes(bytes);
    return kv::readDataFile(state, file, mode,
                            kv::pointsOf(kv::memoryNamedBy(state, kv::number_setting::kYMemory)));
}

bool knownDataType(kv::Single code) {
    return !kv::dataTypeLetter(code).empty() || code == kv::data_type::kOtherFixed;
}

}  // namespace

// Any bytes are a data file the reader takes what it can from, never crashing, with every
// count a whole number 0-1024 and every value one the writer can write.  What a load leaves
// the writer writes in its own form, which loads and writes again to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const ReadMode mode : {ReadMode::kLoad, ReadMode::kJoin, ReadMode::kLoadYAndX}) {
        auto state = startingState(mode);
        const ReadResult result = read(*state, bytes, mode);
        check(result.fault.has_value() == (result.end == ReadResult::End::kFault));
        for (const kv::DataMemory& memory : state->bank.memories) {
            check(memory.count >= 0 && memory.count <= kv::kMaxPoints &&
                  memory.count == std::floor(memory.count));
            // Every value a read stores lies within the count it gives.
            for (int point = 1; point <= kv::pointsOf(memory); ++point) {
                check(std::isfinite(memory.values[static_cast<std::size_t>(point)]));
            }
        }
        // Finite values are all the writer needs; what it writes is checked after a load.
        if (mode != ReadMode::kLoad) continue;
        const std::string written = kv::dataFileText(*state);
        if (!knownDataType(state->dataType)) continue;

        auto again = startingState(ReadMode::kLoad);
        check(read(*again, written, ReadMode::kLoad).end == ReadResult::End::kComplete);
        check(kv::dataFileText(*again) == written);
    }
    return 0;
}
