#pragma once

#include <optional>
#include <span>

#include "graph/types/bubble_sizes.h"
#include "graph/types/column_fills.h"
#include "graph/types/line_rules.h"
#include "shared/values/number_text.h"

namespace kv {

// What each point of a series becomes.
enum class PointShape {
    kLine,       // joined to the previous point
    kDot,        // a pixel, a filled circle, a symbol or a bubble (DotLook)
    kStick,      // vertical lines down (or up) to the zero line
    kStep,       // a flat segment one point pitch wide, with a riser from the previous one
    kColumn,     // a box from the zero line (or the stack's base) to the value
    kPixel,      // a single pixel: the highs of a high-low graph
    kRangeBar,   // three lines from the high value down to this one: the lows
    kCloseTick,  // a short flat tick: the closes
    kTickOnly,   // only the tick on the X axis
};

enum class DotKind { kPixel, kCircle, kSymbol, kBubble };

struct DotLook {
    DotKind kind = DotKind::kPixel;
    int radius = 0;   // a circle's
    char symbol = 0;  // a symbol's character
};

// The column of one series in a group of columns.
struct ColumnLook {
    int slot = 0;   // 0 for the first series of the group
    int count = 1;  // series a group
    ColumnFill fill;
    bool shadow = false;
    // The stack below this layer, point by point (stacked columns); none: from zero.
    std::span<const Single> base;
};

// Everything that makes one series what it is.  A command sets what its type needs; the
// rest stays a plain line.
struct SeriesStyle {
    PointShape shape = PointShape::kLine;
    LineLook line;
    ZeroHandling zeros = ZeroHandling::kOff;
    int stickHalfWidth = 0;
    DotLook dot;
    BubbleScale bubbles;
    ColumnLook column;
    // The highs a range bar starts from (high-low graphs).
    std::span<const Single> highs;
    // Vertical lines from the zero line to the first point and back from the last (areas).
    bool fromZeroLine = false;
    bool backToZeroLine = false;
    // Texts after each point: X labels, value labels (when they are on).  The value labels
    // of stacked columns show the stack's totals, those of bubbles their Z values.
    bool xLabels = true;
    bool valueLabels = true;
    std::span<const Single> labelValues;
};

// Where a series began and ended on the screen.
struct SeriesTrace {
    std::optional<pc::Point> first;
    std::optional<pc::Point> last;
};

}  // namespace kv
