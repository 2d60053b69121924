#pragma once

#include <cstdint>
#include <vector>

#include "pc/display/display.h"

namespace kv::render {

// Sheets of white paper of one size, one below the other, that a printer puts black dots on.
// Only the pages up to the last one with a dot are kept, and never more than kMaxPages, so a
// stream of form feeds costs nothing.
class Paper {
public:
    static constexpr int kMaxPages = 16;

    Paper(int pageWidth, int pageHeight);

    // A dot at x across and y down from the top of page `page` (0 first); dots off the
    // paper are dropped.  Returns false when the dot fell off.
    bool dot(int page, int x, int y);
    // A width × height block of dots with its top-left corner at (x, y).
    bool block(int page, int x, int y, int width, int height);

    int pageWidth() const { return width_; }
    int pageHeight() const { return height_; }
    // The pages with a dot (at least one), palette 0 white and 1 black.
    pc::IndexedFrame frame() const;

private:
    int width_;
    int height_;
    int pages_ = 1;
    std::vector<std::uint8_t> dots_;  // width_ × height_ × pages_
};

// The palette of paper: entry 0 the paper, 1 black ink.
pc::IndexedFrame blankPaperFrame(int width, int height);

}  // namespace kv::render
