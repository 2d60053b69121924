#pragma once

#include <cstdint>
#include <span>

#include "graph/frame/graph_area.h"
#include "shared/input/program_input.h"

// The commands on the frame and its scales: Alter F, Alter C, Graph G and F
// (frame_commands.cpp), Alter S (scale_commands.cpp).  Their questions are asked through
// the program's `ProgramInput`, so macros play and record them and Esc abandons the command.
namespace kv {

// Alter F: moves the frame's top, bottom, left or right edge, shows where they are, or
// restores the default layout.  Answers outside a question's range are ignored (top) or
// clamped (left, right); an edge that would meet or cross the opposite one is refused with
// the error beep and the layout stays as it was.  Every change leaves the area to be set up
// again by the next graph.
void alterFrame(pc::Machine& machine, SharedState& state, GraphFrame& frame, ProgramInput& input);

// "[Line Pattern] 0 1 2 3 4": the line-style mask of a digit, from dashes to solid (4 and
// above).
std::uint16_t askLinePattern(ProgramInput& input);
std::uint16_t linePatternOf(int digit);

// Graph G: dots, lines in a pattern, or no grid; the graph starts anew with the new grid.
void chooseGrid(pc::Machine& machine, SharedState& state, GraphFrame& frame, ProgramInput& input,
                GraphKind kind);

// Graph F: the frame's shape; the graph starts anew with the frame redrawn.
void chooseFrameType(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                     ProgramInput& input, GraphKind kind);

// What Alter S needs to know of the graph.
struct ScaleRequest {
    std::span<const Single> yValues;
    std::span<const Single> xValues;
    // X values from a memory, or horizontal bars: the X scale can be altered as well.
    bool xScaleOffered = false;
};

enum class ScaleOutcome {
    kDone,
    // The user chose X at the Y scale question: the caller goes on to choose the X memory.
    kChooseXMemory,
};

// Alter S: fixes the low or high end or the increment of a scale for the next graph, keeps a
// scale as it is, or switches the logarithmic or exponential scale on or off.  An increment
// of 0 or below, and a log scale for data with no positive value, are refused with the error
// beep.  Every change leaves the area to be set up again by the next graph.
ScaleOutcome alterScale(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                        ProgramInput& input, const ScaleRequest& request);

// The X scale's part of Alter S alone, for the value axis of horizontal bars.
void alterXScale(pc::Machine& machine, GraphFrame& frame, ProgramInput& input,
                 std::span<const Single> xValues);

// Alter C: the colour dialogue with the frame's inside colour handed through setting number
// 57; when the frame colour changed, the frame, its inside and the grid are drawn again in it.
void alterColourCommand(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                        ProgramInput& input, GraphKind kind);

}  // namespace kv
