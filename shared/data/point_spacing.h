#pragma once

#include <optional>

#include "shared/values/number_text.h"

namespace kv {

// What the horizontal spacing of plotted points depends on.
struct SpacingInputs {
    int graphPoints = 0;  // the number of points of the graph
    int zoomWidth = 0;    // points shown; 0 shows all
    int leftFrameColumn = 0;
    int rightFrameColumn = 0;
    int minimumSpacing = 1;
    bool compressed = false;  // the graph's compressed mode
    bool fixedScale = false;
    bool wideScreen = false;  // 640 pixels across
};

struct PointSpacing {
    int spacing = 1;  // text columns (8 pixels) from one point to the next
    Single step = 1;  // points per label step: (minimum spacing + 1) / spacing, at least 1
};

// KSRD operation 1: the point spacing, recomputed without reading anything.  Empty when the
// graph shows no points, and the spacing stays as it was.
std::optional<PointSpacing> pointSpacing(const SpacingInputs& inputs);

}  // namespace kv
