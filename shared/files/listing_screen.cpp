/*
 * Puts the display into a listing mode for the lifetime of one object: the constructor saves the
 * caller's settings before it changes them, and the destructor sets them again.
 */
#include "shared/files/listing_screen.h"

namespace kv {

namespace {

// In 640x200 the colour-select register holds the foreground colour: 15 is white.
constexpr std::uint8_t kWhiteForeground = 0x0F;
constexpr int kEgaYellow = 14;

}  // namespace

ListingScreen::ListingScreen(pc::Machine& machine)
    : machine_(machine),
      mode_(machine.display.mode()),
      colourSelect_(machine.display.colourSelect().value),
      textColour_(machine.text.colour()),
      cursorRow_(machine.text.cursorRow()),
      cursorColumn_(machine.text.cursorColumn()) {
    if (mode_ != pc::ScreenMode::kEga640) {
        machine.display.setMode(pc::ScreenMode::kCga640);
        machine.display.setColourSelect(kWhiteForeground);
    }
    // Read after the mode is chosen, so the colour is the highest of the mode now shown.
    machine.text.setColour(machine.display.geometry().maxColour);
    machine.text.clear();
}

ListingScreen::~ListingScreen() {
    // The mode goes back first, so the settings below apply to the mode they were read in.
    machine_.display.setMode(mode_);
    machine_.display.setColourSelect(colourSelect_);
    machine_.text.setColour(textColour_);
    machine_.text.locate(cursorRow_, cursorColumn_);
}

int ListingScreen::yellow() const {
    return machine_.display.mode() == pc::ScreenMode::kEga640 ? kEgaYellow : machine_.text.colour();
}

}  // namespace kv
