/*
 * Multiplies a series by twelve repeating factors. The factors are first spread over the data's
 * length and given the data's start, then alignedArithmetic combines the two. The Y memory is
 * overwritten with the factors before the product reads the data, so the data must lie in another
 * memory.
 */
#include "graph/analysis/transformations.h"

#include <cmath>

#include "graph/analysis/memory_operations.h"
#include "shared/data/bank_access.h"
#include "shared/data/periods.h"

namespace kv {
namespace {

constexpr int kSeasons = 12;

// The factors repeated from the data's start to its last point, so that the two line up
// point by point whatever the data's length.
DataMemory repeatedFactors(const DataMemory& factors, const DataMemory& data, Single dataType) {
    const Single month = factors.monthOrLowX;
    const bool isMonth = month >= 1 && month <= kSeasons && month == std::floor(month);
    const int factorStart = isMonth ? static_cast<int>(month) : 1;
    int shift = 0;
    if (periodsPerYear(dataType) > 0) {
        const int dataStart = wholePoints(data.monthOrLowX);
        // Factors from October (10) and data from February (2) differ by -8, which the added 12
        // turns into 4: point 1 takes factor 5.
        shift = ((dataStart - factorStart) % kSeasons + kSeasons) % kSeasons;
    }
    DataMemory repeated = factors;
    const int count = pointsOf(data);
    for (int i = 1; i <= count; ++i)
        repeated.values[static_cast<std::size_t>(i)] =
            factors.values[static_cast<std::size_t>((i - 1 + shift) % kSeasons + 1)];
    repeated.count = static_cast<Single>(count);
    repeated.monthOrLowX = data.monthOrLowX;
    repeated.yearOrXStep = data.yearOrXStep;
    return repeated;
}

}  // namespace

int seasonAdjust(const DataMemory& factors, const DataMemory& data, DataMemory& y,
                 Single dataType) {
    y = repeatedFactors(factors, data, dataType);
    const int count = alignedArithmetic(data, '*', y, dataType);
    // Set last, because alignedArithmetic writes a title of its own.
    y.title = "Season Adj.";
    return count;
}

}  // namespace kv
