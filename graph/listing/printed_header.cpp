/*
 * Builds the three heading lines from one clock reading, so the time and the date belong to the
 * same moment.
 */
#include "graph/listing/listing_texts.h"
#include "graph/statistics/memory_statistics.h"

namespace kv {

std::vector<std::string> printedHeader(const pc::ClockReading& now, std::string_view dateStyle) {
    const std::string indent(5, ' ');
    return {"KELVANTOR-II", indent + pc::timeText(now),
            indent + statisticsDateText(pc::dateText(now), dateStyle)};
}

}  // namespace kv
