/*
 * Carries out the commands that change the graph's frame: its edges, colours, grid and type. Edge
 * commands work on a copy of the layout, which replaces the real one only if it still encloses a
 * graph, and they do not redraw the graph themselves. Grid and type choices write into the layout
 * directly and then call clearGraph.
 */
#include "graph/frame/frame_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "graph/colour/colour_dialogue.h"
#include "graph/colour/colour_drawing.h"
#include "graph/frame/prompt_choices.h"
#include "pc/raster/coordinates.h"
#include "shared/program/tones.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr int kFramePrompt = 49;
constexpr int kDefaultTopDivisions = 6;

// Holds only references, so each question works on the caller's own frame and state and the object
// must not outlive them.
struct FrameQuestion {
    pc::Machine& machine;
    SharedState& state;
    GraphFrame& frame;
    ProgramInput& input;

    VerticalUnits units() const { return unitsOf(state); }

    std::string askLine(const std::string& prompt) const {
        showPromptLine(machine, prompt);
        return input.line();
    }

    // Takes `changed` when its edges still enclose a graph; otherwise beeps.
    bool take(const GraphLayout& changed) const {
        // The top must lie above the bottom with at least one division between them, the bottom
        // must be on the screen, and the left edge must be left of the right one.
        const bool encloses = changed.topPixel < changed.bottomPixel &&
                              divisionCount(changed, units()) >= 1 &&
                              changed.bottomPixel < machine.display.height() &&
                              changed.leftPixel < changed.rightPixel;
        if (!encloses) {
            sound(machine, tones::kErrorBeep);
            return false;
        }
        frame.layout = changed;
        // Cleared together with each accepted layout; a refused one leaves the frame as it was.
        frame.setUp = false;
        return true;
    }

    void top() const {
        const std::string answer = askLine("[Frame Top] line(2-[6]):");
        const std::optional<double> number =
            answer.empty() ? kDefaultTopDivisions : exactNumber(answer);
        // Only whole numbers from 1 to 6 go on; 2.5 or 7 ends the question without a beep or a
        // change.
        if (!number || *number != std::floor(*number) || *number < 1 || *number > 6) return;
        GraphLayout changed = frame.layout;
        setTopDivisions(changed, units(), static_cast<int>(*number));
        take(changed);
    }

    void bottom() const {
        const std::string answer = askLine("[Frame Bottom] line ([0]-6):");
        const std::optional<double> number = answer.empty() ? 0.0 : exactNumber(answer);
        // Fractions and out-of-range numbers are not stopped here: take() judges the edge they
        // lead to.
        if (!number) return;
        GraphLayout changed = frame.layout;
        changed.bottomPixel = units().edgeAbove(*number);
        // The X title moves with the edge: a bottom at pixel 160 with 8-pixel cells puts it on row
        // 23.
        changed.xTitleRow = pc::toPixel(changed.bottomPixel / units().cellHeight() + 3);
        take(changed);
    }

    void left() const {
        const int most = state.textColumns - 10;
        const std::optional<double> number = exactNumber(
            askLine("[Frame Left] (2-" + signedText(static_cast<Single>(most)) + ")[" +
                    signedText(static_cast<Single>(frame.layout.leftFrameColumn + 5)) + "]:"));
        if (!number) return;
        GraphLayout changed = frame.layout;
        // Out-of-range columns are pulled to the nearest limit: on 80 columns, 90 becomes 70 and 1
        // becomes 2.
        setLeftFrameColumn(changed, std::clamp(pc::toPixel(*number), 2, most));
        take(changed);
    }

    void right() const {
        const int columns = state.textColumns;
        const std::optional<double> number = exactNumber(
            askLine("[Frame Right] (12-" + signedText(static_cast<Single>(columns)) + ")[" +
                    signedText(static_cast<Single>(frame.layout.rightFrameColumn)) + "]:"));
        if (!number) return;
        GraphLayout changed = frame.layout;
        const int column = pc::toPixel(*number);
        // Unlike the left edge, a column outside the range is not clamped but brings back the
        // default right edge.
        if (column >= 12 && column <= columns) {
            changed.rightFrameColumn = column;
            // Column 80 gives pixel 631.
            changed.rightPixel = 8 * column - 9;
        } else {
            const GraphLayout defaults = defaultLayout(state);
            changed.rightFrameColumn = defaults.rightFrameColumn;
            changed.rightPixel = defaults.rightPixel;
        }
        changed.rightPixel = std::min(changed.rightPixel, rightLimit(changed, state));
        // Whatever stood right of the old edge (labels, a shadow) goes with it.
        const FrameEdges old = frameEdgesOf(frame.layout, state, false);
        if (take(changed)) blankRightOfGraph(machine, state, old);
    }

    void show() const {
        const GraphLayout& l = frame.layout;
        const auto text = [](double value) {
            return signedText(static_cast<Single>(pc::toPixel(value)));
        };
        // Left and right are turned back into the columns the user types: the 5 matches the
        // default shown by the left question, and pixel 631 gives 79.875 before toPixel.
        showPromptLine(machine, "Bot:" + text(units().divisionsAbove(l.bottomPixel)) + "Top:" +
                                    text(l.topDivisions) + "Left:" + text(l.leftFrameColumn + 5) +
                                    "Right:" + text(l.rightPixel / 8.0 + 1) + "<Ent>");
        // Waits for a key, whose value is ignored, so the line can be read.
        input.key(MenuQuestion{});
    }

    void restoreDefaults() const {
        // The whole frame is replaced, not just the edges, so changes made to it by the other
        // commands go too.
        frame = newGraphFrame(state);
        clearGraph(machine, state, frame);
    }
};

const MenuQuestion kGridQuestion{"[Grid] Dots Lines None:", "", 8, 19, 0};
const MenuQuestion kPatternQuestion{"[Line Pattern] 0 1 2 3 4", "", 16, 24, 0};
const MenuQuestion kFrameQuestion{"[Graph Frame] Box L None Shadow", "", 15, 26, 0};

// An empty answer becomes a character that matches no choice and so takes the default branch.
char first(const std::string& answer) { return answer.empty() ? '\0' : answer.front(); }

}  // namespace

void alterFrame(pc::Machine& machine, SharedState& state, GraphFrame& frame, ProgramInput& input) {
    // The frame is shown first, so the user sees the edges being moved.
    drawFrame(machine, state, frame.layout, false);
    // The menu comes from the state's prompt texts, whereas the grid, pattern and type menus are
    // fixed above.
    const std::string choice = input.key(questionOf(state.promptTexts[kFramePrompt]));
    const FrameQuestion question{machine, state, frame, input};
    switch (choice.empty() ? '\0' : choice.front()) {
        case 'T': question.top(); break;
        case 'B': question.bottom(); break;
        case 'L': question.left(); break;
        case 'R': question.right(); break;
        case 'S': question.show(); break;
        case 'F': question.restoreDefaults(); break;
        // Other keys change nothing, but the frame has already been drawn.
        default: break;
    }
}

void alterColourCommand(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                        ProgramInput& input, GraphKind kind) {
    // A reference to the setting number through which the dialogue receives and returns the inside
    // colour; it is read back after the dialogue.
    Single& inside = state.settingNumbers[number_setting::kFillColour];
    inside = static_cast<Single>(state.fillColour);
    const Single frameColour = state.drawingColour;
    alterColour(machine, state, input);
    state.fillColour = colourNumber(inside);
    // A change of the inside colour alone is stored but draws nothing here.
    if (state.drawingColour != frameColour) drawFrameAndGrid(machine, state, frame, kind);
}

std::uint16_t linePatternOf(int digit) {
    constexpr std::array<std::uint16_t, 4> kDashes{0xF000, 0xF0F0, 0xFF00, 0xFFF0};
    // Digits from 4 up give a solid line and negative ones the first pattern, so the index stays
    // within 0 to 3; digit 1 gives 0xF0F0.
    if (digit >= 4) return 0xFFFF;
    return kDashes[static_cast<std::size_t>(digit < 0 ? 0 : digit)];
}

std::uint16_t askLinePattern(ProgramInput& input) {
    const std::string answer = input.key(kPatternQuestion);
    const char c = first(answer);
    // Keys other than digits count as 0, the first pattern.
    return linePatternOf(c >= '0' && c <= '9' ? c - '0' : 0);
}

void chooseGrid(pc::Machine& machine, SharedState& state, GraphFrame& frame, ProgramInput& input,
                GraphKind kind) {
    const std::string answer = input.key(kGridQuestion);
    GraphLayout& layout = frame.layout;
    switch (first(answer)) {
        case 'L': {
            // The pattern is asked before either field is written, so grid type and style change
            // together.
            const std::uint16_t style = askLinePattern(input);
            layout.grid = GridType::kLines;
            layout.gridStyle = style;
            break;
        }
        case 'N': layout.grid = GridType::kNone; break;
        // Any other key, Enter included, selects dots and does not keep the present grid.
        default: layout.grid = GridType::kDots; break;
    }
    clearGraph(machine, state, frame, kind);
}

void chooseFrameType(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                     ProgramInput& input, GraphKind kind) {
    const std::string answer = input.key(kFrameQuestion);
    FrameType& type = frame.layout.frame;
    switch (first(answer)) {
        case 'S': type = FrameType::kShadow; break;
        case 'B': type = FrameType::kBox; break;
        case 'L': type = FrameType::kLShape; break;
        case 'N': type = FrameType::kNone; break;
        // Here an unknown key keeps the present type, though the graph is still cleared below.
        default: break;
    }
    clearGraph(machine, state, frame, kind);
}

}  // namespace kv
