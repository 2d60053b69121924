#include <string>

#include "shared/macro/macro.h"

namespace kv {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void recordKey(SharedState& state, std::string_view key) {
    if (!macroRecording(state)) return;
    std::string& text = state.macroText;
    if (key == "\r") {
        text += '0';
    } else if (key == "0" || key == "~") {
        // Played back, these two mean Enter; as an answer they are the key itself.
        text += ';' + std::string(key) + ';';
    } else {
        // A comment mark starts its line, where loading for playing finds it.
        if (key == "!") text += kLineEnd;
        text += key;
    }
}

void recordLine(SharedState& state, std::string_view line) {
    if (!macroRecording(state)) return;
    state.macroText += ';' + std::string(line) + ';' + std::string(kLineEnd);
}

void dropRecording(SharedState& state) {
    if (!macroRecording(state)) return;
    state.settingNumbers[number_setting::kMacroRecording] = 0;
    state.macroText.clear();
}

}  // namespace kv
