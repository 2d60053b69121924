#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "pc/files/text_files.h"
#include "shared/data/data_file_reader.h"
#include "shared/shared_state.h"

namespace kv {

// Lines joined as the data file has them: each ended by CR LF.
inline std::string crlf(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (const std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// `count` empty blocks of the twelve-memory form with the given type code as filed.
inline std::string emptyBlocks(int count, std::string_view filedType = "100") {
    std::string text;
    for (int block = 0; block < count; ++block) {
        text += crlf({"0,0,0," + std::string(filedType), "", ""});
    }
    return text;
}

// The state as the graphing program starts with it: Y memory 0, X memory 1, Z memory 2.
// On the heap: the bank is large.
inline std::unique_ptr<SharedState> freshState() {
    auto state = std::make_unique<SharedState>();
    state->settingNumbers[number_setting::kYMemory] = 0;
    state->settingNumbers[number_setting::kXMemory] = 1;
    state->settingNumbers[number_setting::kZMemory] = 2;
    return state;
}

inline ReadResult readText(SharedState& state, std::string text, ReadMode mode = ReadMode::kLoad,
                           int offset = 0) {
    pc::InputFile file = pc::InputFile::fromBytes(std::move(text));
    return readDataFile(state, file, mode, offset);
}

inline DataMemory& memory(SharedState& state, int number) {
    return state.bank.memories[static_cast<std::size_t>(number)];
}

}  // namespace kv
