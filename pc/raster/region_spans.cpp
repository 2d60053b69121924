#include "pc/raster/region_spans.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kv::pc {

namespace {

// The walk over one region: which pixels are taken, and the seeds still to look at.
class RegionWalk {
public:
    RegionWalk(const Display& display, int border)
        : width_(display.width()), height_(display.height()) {
        open_.resize(static_cast<std::size_t>(width_) * height_);
        display.activePageOtherThan(border, open_.data());
        seeds_.clear();
    }

    void run(Point seed, const std::function<void(int, int, int)>& visit) {
        seeds_.push_back(seed);
        while (!seeds_.empty()) {
            const Point at = seeds_.back();
            seeds_.pop_back();
            if (!open(at.x, at.y)) continue;
            const std::uint8_t* row = rowOf(at.y);
            int x1 = at.x;
            while (x1 > 0 && row[x1 - 1] != 0) --x1;
            const int x2 = static_cast<int>(std::find(row + at.x, row + width_, 0) - row) - 1;
            std::fill(rowOf(at.y) + x1, rowOf(at.y) + x2 + 1, 0);
            if (at.y > 0) addSeeds(x1, x2, at.y - 1);
            if (at.y + 1 < height_) addSeeds(x1, x2, at.y + 1);
            visit(at.y, x1, x2);
        }
    }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    bool open(int x, int y) const { return open_[index(x, y)] != 0; }
    std::uint8_t* rowOf(int y) { return open_.data() + index(0, y); }

    // One seed for every run of open pixels on row y between x1 and x2.  The runs are found
    // by searching for their ends, which is much faster over the long runs of a fill than a
    // look at every pixel.
    void addSeeds(int x1, int x2, int y) {
        const std::uint8_t* row = rowOf(y);
        const std::uint8_t* end = row + x2 + 1;
        for (const std::uint8_t* at = std::find(row + x1, end, 1); at != end;
             at = std::find(std::find(at, end, 0), end, 1)) {
            seeds_.push_back({static_cast<int>(at - row), y});
        }
    }

    int width_;
    int height_;
    // The pixels still to visit: not the border and not visited yet, from the screen as the
    // walk began.  The walk paints only pixels it has visited, so the colours it still has to
    // look at are the ones it started from.  Both buffers outlive the walk, so that a fill
    // reuses memory already mapped rather than faulting in a fresh screen's worth.
    static thread_local std::vector<std::uint8_t> open_;
    static thread_local std::vector<Point> seeds_;
};

thread_local std::vector<std::uint8_t> RegionWalk::open_;
thread_local std::vector<Point> RegionWalk::seeds_;

}  // namespace

void forEachRegionSpan(const Display& display, Point seed, int border,
                       const std::function<void(int y, int x1, int x2)>& visit) {
    if (seed.x < 0 || seed.y < 0 || seed.x >= display.width() || seed.y >= display.height()) return;
    RegionWalk(display, border).run(seed, visit);
}

}  // namespace kv::pc
