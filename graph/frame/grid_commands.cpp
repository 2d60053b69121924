/*
 * Asks one-key questions about the grid and the frame shape, writes the answer into the frame's
 * layout and has clearGraph start an empty graph with it. Esc returns before the layout is
 * touched, so the present graph stays as it is.
 */
#include "graph/frame/frame_commands.h"

#include <array>
#include <string>

namespace kv {

namespace {

// The numbers 8 and 19 are the columns of the first and last choice letters, D and N, counted from
// 1. They must follow a change to the text.
const MenuQuestion kGridQuestion{"[Grid] Dots Lines None:", "", 8, 19, 0};
const MenuQuestion kPatternQuestion{"[Line Pattern] 0 1 2 3 4", "", 16, 24, 0};
const MenuQuestion kFrameQuestion{"[Graph Frame] Box L None Shadow", "", 15, 26, 0};

char first(const std::string& answer) { return answer.empty() ? '\0' : answer.front(); }

}  // namespace

std::uint16_t linePatternOf(int digit) {
    constexpr std::array<std::uint16_t, 4> kDashes{0xF000, 0xF0F0, 0xFF00, 0xFFF0};
    // Digits below 0 take the first pattern; 2 gives 0xFF00.
    if (digit >= 4) return 0xFFFF;
    return kDashes[static_cast<std::size_t>(digit < 0 ? 0 : digit)];
}

std::optional<std::uint16_t> askLinePattern(const AnswerSource& answers) {
    const std::string answer = answers.key(kPatternQuestion);
    if (isEsc(answer)) return std::nullopt;
    const char c = first(answer);
    // Keys other than digits count as 0, the first pattern.
    return linePatternOf(c >= '0' && c <= '9' ? c - '0' : 0);
}

void chooseGrid(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                const AnswerSource& answers, GraphKind kind) {
    const std::string answer = answers.key(kGridQuestion);
    if (isEsc(answer)) return;
    GraphLayout& layout = frame.layout;
    switch (first(answer)) {
        case 'L': {
            // Asked before the layout is written, so Esc at this second question keeps the old
            // grid too.
            const std::optional<std::uint16_t> style = askLinePattern(answers);
            if (!style) return;
            layout.grid = GridType::kLines;
            layout.gridStyle = *style;
            break;
        }
        case 'N': layout.grid = GridType::kNone; break;
        // Another key, or an empty answer, chooses dots.
        default: layout.grid = GridType::kDots; break;
    }
    clearGraph(machine, state, frame, kind);
}

void chooseFrameType(pc::Machine& machine, SharedState& state, GraphFrame& frame,
                     const AnswerSource& answers, GraphKind kind) {
    const std::string answer = answers.key(kFrameQuestion);
    if (isEsc(answer)) return;
    FrameType& type = frame.layout.frame;
    switch (first(answer)) {
        case 'S': type = FrameType::kShadow; break;
        case 'B': type = FrameType::kBox; break;
        case 'L': type = FrameType::kLShape; break;
        case 'N': type = FrameType::kNone; break;
        // An unknown key keeps the present shape, but the graph is still cleared below.
        default: break;
    }
    clearGraph(machine, state, frame, kind);
}

}  // namespace kv
