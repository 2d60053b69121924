#pragma once

#include "pc/display/display.h"
#include "shared/shared_state.h"

namespace kv {

// Fills the display fields of the block for an adapter and mode, with the colours a first
// start begins with.
void describeDisplay(SharedState& s, pc::ScreenMode screen, bool mono);

// The display mode a block's `screenMode` names: 1 and 2 the CGA modes, 3 or more the paged
// EGA mode.  A value that names no mode gives the adapter's own.
pc::ScreenMode screenModeOf(const SharedState& state);

// The column a first start puts the X-axis title at on a screen of `textColumns`.
int startingXTitleColumn(int textColumns);

// Settings taken from a file describe the screen they were written on, which may be another
// adapter or mode than the block's (`egaAdapter` and `screenMode`, which the file does not
// carry): the width and the columns become the block's mode's, and the colours and the X-axis
// title column that lie beyond that screen come back within it.
void fitSettingsToDisplay(SharedState& s);

}  // namespace kv
