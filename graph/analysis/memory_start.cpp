#include "graph/analysis/memory_start.h"

#include "shared/data/data_types.h"

namespace kv {

int periodsPerYear(Single dataType) {
    return isTimeSeries(dataType) ? static_cast<int>(dataType) : 0;
}

void advanceStart(DataMemory& memory, int periods, Single dataType) {
    if (isTimeSeries(dataType)) {
        const int perYear = periodsPerYear(dataType);
        memory.monthOrLowX += static_cast<Single>(periods);
        while (memory.monthOrLowX > static_cast<Single>(perYear)) {
            memory.monthOrLowX -= static_cast<Single>(perYear);
            memory.yearOrXStep += 1;
        }
    } else if (dataType == data_type::kSeries) {
        memory.monthOrLowX += static_cast<Single>(periods) * memory.yearOrXStep;
    }
}

}  // namespace kv
