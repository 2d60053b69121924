#include "pc/raster/region_spans.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace kv::pc {

namespace {

constexpr std::uint64_t kAll = ~std::uint64_t{0};

// The walk over one region: which pixels are taken, and the seeds still to look at.  The
// pixels are kept a bit each, so a run's ends are found a word of 64 pixels at a time.
class RegionWalk {
public:
    RegionWalk(const Display& display, int border)
        : width_(display.width()), height_(display.height()), words_(bitRowWords(width_)) {
        open_.resize(static_cast<std::size_t>(words_) * height_);
        display.activePageOtherThan(border, open_);
        seeds_.clear();
    }

    void run(Point seed, const std::function<void(int, int, int)>& visit) {
        seeds_.push_back(seed);
        while (!seeds_.empty()) {
            const Point at = seeds_.back();
            seeds_.pop_back();
            std::uint64_t* row = rowOf(at.y);
            if (((row[at.x / 64] >> (at.x % 64)) & 1) == 0) continue;
            const int x1 = lastClosedBefore(row, at.x) + 1;
            const int x2 = firstBit(row, at.x, width_ - 1, false) - 1;
            close(row, x1, x2);
            if (at.y > 0) addSeeds(x1, x2, at.y - 1);
            if (at.y + 1 < height_) addSeeds(x1, x2, at.y + 1);
            visit(at.y, x1, x2);
        }
    }

private:
    std::uint64_t* rowOf(int y) { return open_.data() + static_cast<std::size_t>(y) * words_; }

    // The first x from `from` to `to` whose bit is `open`, or to + 1 when there is none.
    static int firstBit(const std::uint64_t* row, int from, int to, bool open) {
        for (int x = from; x <= to; x = (x / 64 + 1) * 64) {
            const std::uint64_t bits = (open ? row[x / 64] : ~row[x / 64]) & (kAll << (x % 64));
            if (bits != 0) return std::min(x / 64 * 64 + std::countr_zero(bits), to + 1);
        }
        return to + 1;
    }

    // The last closed x before `x`, or -1 when the row is open from its start.
    static int lastClosedBefore(const std::uint64_t* row, int x) {
        for (int at = x - 1; at >= 0; at = at / 64 * 64 - 1) {
            const int bit = at % 64;
            const std::uint64_t below = bit == 63 ? kAll : (std::uint64_t{1} << (bit + 1)) - 1;
            const std::uint64_t closed = ~row[at / 64] & below;
            if (closed != 0) return at / 64 * 64 + 63 - std::countl_zero(closed);
        }
        return -1;
    }

    static void close(std::uint64_t* row, int x1, int x2) {
        for (int word = x1 / 64; word <= x2 / 64; ++word) {
            std::uint64_t taken = kAll;
            if (word == x1 / 64) taken &= kAll << (x1 % 64);
            if (word == x2 / 64) taken &= kAll >> (63 - x2 % 64);
            row[word] &= ~taken;
        }
    }

    // One seed for every run of open pixels on row y between x1 and x2.
    void addSeeds(int x1, int x2, int y) {
        const std::uint64_t* row = rowOf(y);
        for (int at = firstBit(row, x1, x2, true); at <= x2;
             at = firstBit(row, firstBit(row, at, x2, false), x2, true)) {
            seeds_.push_back({at, y});
        }
    }

    int width_;
    int height_;
    int words_;
    // The pixels still to visit: not the border and not visited yet, from the screen as the
    // walk began.  The walk paints only pixels it has visited, so the colours it still has to
    // look at are the ones it started from.  Both buffers outlive the walk, so that a fill
    // reuses memory already mapped.
    static thread_local std::vector<std::uint64_t> open_;
    static thread_local std::vector<Point> seeds_;
};

thread_local std::vector<std::uint64_t> RegionWalk::open_;
thread_local std::vector<Point> RegionWalk::seeds_;

}  // namespace

void forEachRegionSpan(const Display& display, Point seed, int border,
                       const std::function<void(int y, int x1, int x2)>& visit) {
    if (seed.x < 0 || seed.y < 0 || seed.x >= display.width() || seed.y >= display.height()) return;
    RegionWalk(display, border).run(seed, visit);
}

}  // namespace kv::pc
