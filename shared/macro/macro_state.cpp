/*
 * Only the value 1 counts as on; any other number means off.
 */
#include "shared/macro/macro.h"

namespace kv {

bool macroPlays(const SharedState& state) { return state.macroPlaying == 1; }

bool macroRecording(const SharedState& state) {
    return state.settingNumbers[number_setting::kMacroRecording] == 1;
}

}  // namespace kv
