#pragma once

#include <cstdint>

#include "pc/machine/machine.h"

namespace kv {

// The screen the file dialogues list on: 80 columns of white text on black, cleared.  A
// 40-column screen becomes the 640x200 mode for it.  When the dialogue ends, the mode, the
// colour-select register, the text colour and the cursor it found come back; the picture is
// the caller's to restore, as the callers keep a copy of it.
class ListingScreen {
public:
    explicit ListingScreen(pc::Machine& machine);
    ~ListingScreen();
    ListingScreen(const ListingScreen&) = delete;
    ListingScreen& operator=(const ListingScreen&) = delete;

    // Yellow where the mode has it, else the text colour.
    int yellow() const;

private:
    pc::Machine& machine_;
    pc::ScreenMode mode_;
    std::uint8_t colourSelect_;
    int textColour_;
    int cursorRow_;
    int cursorColumn_;
};

}  // namespace kv
