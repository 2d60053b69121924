#pragma once

#include "pc/display/display.h"

namespace kv {

// The editor's colours, shown on a blue screen (EGA colour 1).  The two-colour screen shows
// everything in its one colour.
namespace editor_colour {
inline constexpr int kText = 15;
inline constexpr int kBackground = 1;
inline constexpr int kStatus = 7;
inline constexpr int kNote = 14;
inline constexpr int kError = 12;
inline constexpr int kSetupTitle = 14;
inline constexpr int kSetupHint = 13;
}  // namespace editor_colour

// `colour` as the display can show it.
inline int shownColour(const pc::Display& display, int colour) {
    return display.geometry().maxColour >= colour ? colour : -1;
}

}  // namespace kv
