#pragma once

namespace kv {

// Which lines of the selector's listing are on the screen.  A listing that fits the rows it
// may take shows whole, as the directory command printed it: its name lines, then the count
// line.  A longer one shows a window of its name lines and keeps the count line on the last
// row, so the total stays in view and tells that more names are listed than shown.
//
// Lines are numbered from 1 as in the listing; name lines come first, the count line after.
class ListingWindow {
public:
    // `nameLines` lines hold names; with the count line the listing may take `rows` rows.
    ListingWindow(int nameLines, int rows);

    // How many name lines show at once: the page that PgUp and PgDn turn.
    int nameRows() const { return nameRows_; }
    // The first name line shown.
    int top() const { return top_; }
    // The screen row a shown name line is on; the count line is on nameRows() + 1.
    int screenRowOf(int line) const { return line - top_ + 1; }

    // Moves the window by `shift` lines, as far as the listing allows, and then as little as
    // needed to show `line`.  True when the window moved.
    bool show(int line, int shift = 0);

private:
    int nameLines_;
    int nameRows_;
    int top_ = 1;
};

}  // namespace kv
