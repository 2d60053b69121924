/*
 * Keeps a scrolling range of name lines inside the listing.
 */
#include "shared/files/listing_window.h"

#include <algorithm>

namespace kv {

ListingWindow::ListingWindow(int nameLines, int rows)
    : nameLines_(nameLines), nameRows_(nameLines < rows ? nameLines : rows - 1) {}

bool ListingWindow::show(int line, int shift) {
    const int lastTop = std::max(1, nameLines_ - nameRows_ + 1);
    int top = std::clamp(top_ + shift, 1, lastTop);
    if (line < top) top = line;
    if (line >= top + nameRows_) top = line - nameRows_ + 1;
    top = std::clamp(top, 1, lastTop);
    const bool moved = top != top_;
    top_ = top;
    return moved;
}

}  // namespace kv
