/*
 * Gives the drawing tools their common steps around the session's undo copy and its questions. A
 * tool previews a shape over the restored copy as often as the cursor moves, then fixes it by
 * taking a new copy. The size question lays a panel of samples over the picture and removes it
 * again, and the fill patterns are read once and kept in the session.
 */
#include "draw/tool_support.h"

#include "draw/draw_screen.h"
#include "shared/pictures/picture_copy.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

// The centres lie further apart as the samples grow, each near its digit in the label row. With f
// at 1, size 8 spans 235 to 251 and size 9 spans 274 to 292, so they stay apart and inside the
// panel.
constexpr std::array<int, 10> kDotSampleCentres{34, 50, 67, 91, 115, 140, 171, 204, 243, 283};

void drawPalettePanel(DrawSession& draw, std::string_view numbers) {
    pc::Graphics& g = draw.machine.graphics;
    const double k = draw.k();
    g.filledBox(15, 19 * k, 312, 62 * k, 0);
    g.box(15, 19 * k, 312, 62 * k, draw.colour());
    g.box(17, 21 * k, 310, 62 * k, draw.colour());
    // The numbers come last, since the filled box would wipe them out.
    draw.machine.text.putText(4, 5, numbers);
}

void drawLineSamples(DrawSession& draw) {
    drawPalettePanel(draw, "  0  1  2  3  4  5  6  7  8  9");
    const double k = draw.k();
    // The bars step by 24, matching three characters of 8 in the label row. With k at 1, size 0
    // covers row 38 alone and size 9 covers rows 38 to 47.
    for (int i = 0; i < 10; ++i)
        draw.machine.graphics.filledBox(47 + 24 * i, 38 * k, 55 + 24 * i, (38 + i) * k,
                                        draw.colour());
}

void drawDotSamples(DrawSession& draw) {
    drawPalettePanel(draw, "0 1 2  3  4  5   6   7    8    9");
    pc::Graphics& g = draw.machine.graphics;
    const double k = draw.k();
    const double f = draw.f();
    for (int i = 0; i < 10; ++i) {
        const double c = kDotSampleCentres[static_cast<std::size_t>(i)];
        if (i == 0) {
            g.pset(c, 45 * k, draw.colour());
        } else if (i == 1) {
            // Size 1 is an outline with its middle open; from size 2 on the box is filled,
            // reaching i steps each way from the centre.
            g.box(c - f, 44 * k, c + f, 46 * k, draw.colour());
        } else {
            g.filledBox(c - i * f, (45 - i) * k, c + i * f, (45 + i) * k, draw.colour());
        }
    }
}

}  // namespace

ShapeScale shapeScale(const DrawSession& draw) { return {draw.f(), draw.k()}; }

void previewShape(DrawSession& draw, bool continuous, const std::function<void()>& shape) {
    if (!continuous) draw.undo.restore(draw.machine.display);
    shape();
}

void fixShape(DrawSession& draw) { draw.undo.take(draw.machine.display); }

void carryAnchorWithCursor(DrawSession& draw) {
    if (!draw.mouseSuspended) return;
    // Adds only the last cursor step, so it must run once per move: a cursor going from 100 to 104
    // takes an anchor at 50 to 54.
    draw.anchorX += draw.cursor.x - draw.cursor.previousX;
    draw.anchorY += draw.cursor.y - draw.cursor.previousY;
}

// Both texts are 8 characters long, so what follows them on the prompt row does not shift.
std::string penLabel(bool on) { return on ? "=ON-off " : "=on-OFF "; }

char askChoice(DrawSession& draw, std::string_view prompt, int firstColumn, int lastColumn) {
    return keyOf(draw.input.key({std::string(prompt), "", firstColumn, lastColumn, 0}));
}

int askSize(DrawSession& draw, std::string_view label, int current, SizePalette palette) {
    // Copied before the panel is drawn; the abandoned question restores it too before the
    // exception goes on.
    const PictureCopy picture(draw.machine.display);
    if (palette == SizePalette::kLine) {
        drawLineSamples(draw);
    } else {
        drawDotSamples(draw);
    }
    std::string answer;
    try {
        answer = draw.input.askKey(std::string(label) + "[" + std::to_string(current) +
                                   "] Size: 0 1 2 3 4 5 6 7 8 9");
    } catch (const CommandAbandoned&) {
        picture.restore(draw.machine.display);
        throw;
    }
    picture.restore(draw.machine.display);
    const char key = keyOf(answer);
    return answer.size() == 1 && key >= '0' && key <= '9' ? key - '0' : current;
}

const FillPatterns& fillPatterns(DrawSession& draw) {
    if (!draw.patterns) {
        showPrompt(draw, "[Paint] Loading Patterns.");
        draw.patterns = readFillPatterns(draw.machine.files, isEga(draw.state));
    }
    return *draw.patterns;
}

int askFillPattern(DrawSession& draw, std::string_view label) {
    const std::string answer =
        draw.input.askKey(std::string(label) + " Fill pattern (A-Z)(Ent = none):");
    const std::optional<int> index =
        answer.size() == 1 ? patternIndex(answer.front()) : std::nullopt;
    if (!index) return -1;
    // Loaded only once a pattern is chosen, so Enter costs no file reading.
    fillPatterns(draw);
    return *index;
}

}  // namespace kv
