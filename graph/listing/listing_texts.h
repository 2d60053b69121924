#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/devices/clock.h"
#include "shared/shared_state.h"

// The texts of the listings of the Print menu: the printed header, the data listing, and the
// printer control codes a user types.
namespace kv {

// The three lines a printed listing starts with: the suite's name, then five blanks and the
// time of day, then five blanks and the date as the statistics list writes it (`dateStyle`,
// settings text 37).
std::vector<std::string> printedHeader(const pc::ClockReading& now, std::string_view dateStyle);

// The memories a data listing shows: at most six, from the first to the last (memory
// numbers 0-11); a last before the first lists the first alone.
struct ListedMemories {
    int first = 0;
    int last = 0;
};
inline constexpr int kMostListedMemories = 6;

// The data listing: the data file, the Y memory's count, mean and standard deviation (and
// the X memory's count for data with X values), a heading naming the period and the
// memories' titles, then a line for each point with its period and each memory's value.
// A memory with fewer points leaves its column blank below its last point.
std::vector<std::string> dataListing(const SharedState& state, ListedMemories memories,
                                     Single yMean, Single yStandardDeviation);

// The bytes of control codes as typed: items separated by commas or blanks, each a number
// 0-255 (that byte) or text in double quotes (its characters).  Nothing for an item that is
// neither, so a typing slip sends no half-made sequence.
std::optional<std::string> controlCodeBytes(std::string_view typed);

}  // namespace kv
