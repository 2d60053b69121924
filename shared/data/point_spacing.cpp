#include "shared/data/point_spacing.h"

#include <algorithm>

namespace kv {

std::optional<PointSpacing> pointSpacing(const SpacingInputs& inputs) {
    if (inputs.graphPoints <= 0) return std::nullopt;
    const int shown = inputs.zoomWidth > 0 ? inputs.zoomWidth : inputs.graphPoints;
    PointSpacing result;
    const double room = inputs.rightFrameColumn - inputs.leftFrameColumn - 5;
    result.spacing = std::max({static_cast<int>(basicInt(room / shown)), 1, inputs.minimumSpacing});
    // A compressed graph on the wide screen puts every point in one column, unless the scale
    // was fixed by hand.
    if (inputs.compressed && !inputs.fixedScale && inputs.wideScreen) result.spacing = 1;
    if (result.spacing > 1) {
        result.step = std::max(
            static_cast<Single>(inputs.minimumSpacing + 1) / static_cast<Single>(result.spacing),
            Single{1});
    }
    return result;
}

}  // namespace kv
