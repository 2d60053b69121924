#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "pc/files/text_files.h"
#include "shared/macro/macro.h"
#include "shared/macro/macro_file.h"
#include "tests/fuzz/typing_front_end.h"

namespace {

using kv::fuzz::check;

// Plays `text` to its end, the user answering every "}" prompt with "A" and Enter.  Every
// item moves on through the text, so a macro of n characters gives at most n items.
void play(const std::string& text, bool stepDisplay) {
    static kv::fuzz::TypingMachine typing(kv::pc::MachineConfig{}, "A\r");
    kv::pc::Machine& machine = typing.restarted();
    auto state = std::make_unique<kv::SharedState>();
    state->macroText = text;
    state->macroPlaying = 1;
    state->settingNumbers[kv::number_setting::kMacroStepDisplay] = stepDisplay ? 1 : 0;
    std::size_t items = 0;
    try {
        while (kv::nextMacroItem(machine, *state)) check(++items <= text.size());
    } catch (const kv::pc::RunEnded&) {
        return;
    }
    check(!kv::macroPlays(*state) && state->macroText.empty());
}

}  // namespace

// Any bytes are a macro file that loads, for playing or for appending to, and plays to an
// end, never crashing and never going round in circles.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(kv::fuzz::bytesOf(data, size));
    kv::pc::InputFile forPlaying = kv::pc::InputFile::fromBytes(bytes);
    const std::string played = kv::macroTextOf(forPlaying, kv::MacroLoad::kPlay);
    kv::pc::InputFile forAppending = kv::pc::InputFile::fromBytes(bytes);
    const std::string appended = kv::macroTextOf(forAppending, kv::MacroLoad::kAppend);
    // The text ends at the first code 26, and no line ends inside a line.
    check(played.find('\x1a') == std::string::npos && played.find('\n') == std::string::npos);
    check(appended.find('\x1a') == std::string::npos);
    play(played, false);
    // The step display shows every character read; short macros are enough for it.
    if (played.size() <= 64) play(played, true);
    return 0;
}
