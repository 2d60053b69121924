/*
 * Collects black dots on a stack of equal pages in one growing array and hands it out as a single
 * tall two-colour frame.
 */
#include "render/paper.h"

#include <algorithm>

namespace kv::render {

Paper::Paper(int pageWidth, int pageHeight)
    : width_(std::max(pageWidth, 1)),
      height_(std::max(pageHeight, 1)),
      dots_(static_cast<std::size_t>(width_) * height_) {}

bool Paper::dot(int page, int x, int y) {
    if (page < 0 || page >= kMaxPages || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return false;
    }
    if (page >= pages_) {
        pages_ = page + 1;
        // Pages follow one another in the array, so growing it appends white rows and moves no
        // earlier dot; skipped pages come out blank.
        dots_.resize(static_cast<std::size_t>(width_) * height_ * pages_);
    }
    dots_[(static_cast<std::size_t>(page) * height_ + y) * width_ + x] = 1;
    return true;
}

bool Paper::block(int page, int x, int y, int width, int height) {
    bool all = true;
    for (int row = y; row < y + height; ++row) {
        // dot() stands left of `&&`, so the dots after one that fell off are still drawn.
        for (int column = x; column < x + width; ++column) all = dot(page, column, row) && all;
    }
    return all;
}

pc::IndexedFrame Paper::frame() const {
    pc::IndexedFrame frame = blankPaperFrame(width_, height_ * pages_);
    frame.indices = dots_;
    return frame;
}

pc::IndexedFrame blankPaperFrame(int width, int height) {
    pc::IndexedFrame frame;
    frame.width = width;
    frame.height = height;
    frame.indices.assign(static_cast<std::size_t>(width) * height, 0);
    frame.colours = 2;
    frame.palette[0] = {255, 255, 255};
    frame.palette[1] = {0, 0, 0};
    return frame;
}

}  // namespace kv::render
