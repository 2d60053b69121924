/*
 * Fills the area around the cursor with a pattern in the current colour. The tool holds the
 * pattern's index and the shared state its letter, so the choice outlives the tool. Fixing finds a
 * border colour and floods up to it, while the pen key asks for another pattern and can show a
 * panel of samples over the picture. That panel is removed by restoring the undo copy taken just
 * before it was drawn.
 */
#include "draw/draw_screen.h"
#include "draw/tool_support.h"
#include "draw/tools.h"

namespace kv {

namespace {

constexpr int kPanelStep = 24;
constexpr int kPanelLastX = 300;

class PaintTool : public Tool {
public:
    explicit PaintTool(DrawSession& draw) : draw_(draw) {
        // The patterns must be there before showHints, which already floods a sample with one.
        fillPatterns(draw_);
        const std::optional<int> stored =
            patternIndex(keyOf(draw_.state.drawing.fillPatternLetter));
        // A stored letter that names no pattern falls back to index 0, letter A.
        index_ = stored.value_or(0);
        showHints();
        fixShape(draw_);
    }

    void fix() override {
        pc::Graphics& g = draw_.machine.graphics;
        const double x = draw_.cursor.x;
        const double y = draw_.cursor.y;
        // In the 640-pixel mode 1 is the only colour besides 0, so no search is needed there.
        int border = 1;
        if (draw_.machine.display.mode() == pc::ScreenMode::kCga640) {
            draw_.state.maxColour = 1;
        } else if (const auto found = borderRightOf(x, y)) {
            border = *found;
        } else {
            errorTone(draw_);
            draw_.toolDone = true;
            return;
        }
        g.floodFill(x, y, tile(), border);
        fixShape(draw_);
    }
    void togglePen() override { selectPattern(); }
    void colourChanged() override { showHints(); }

private:
    pc::Tile tile() const {
        return patternTile(*draw_.patterns, index_, draw_.colour(), draw_.machine.display.mode());
    }
    // Takes the first pixel that is not 0, from the cursor's own to the right edge. A row reading
    // 0, 0, 3, 2 gives 3; a row of zeros gives nothing, and fix then sounds the tone and ends the
    // tool through toolDone.
    std::optional<int> borderRightOf(double x, double y) const {
        const pc::Display& d = draw_.machine.display;
        const int row = pc::toPixel(y);
        for (int column = pc::toPixel(x); column < d.width(); ++column) {
            const int colour = d.pixel(column, row);
            if (colour > 0) return colour;
        }
        return std::nullopt;
    }
    void selectPattern() {
        for (;;) {
            const std::string answer = draw_.input.askKey(
                "[Paint] [" + letter() + "]  (" + draw_.labels.pen + " to display ) New code:");
            // The panel goes before the answer is acted on, so a second / copies the clean picture
            // again and not the panel.
            if (panelShown_) {
                draw_.undo.restore(draw_.machine.display);
                panelShown_ = false;
            }
            const char key = keyOf(answer);
            if (answer == kEnterAnswer) break;
            if (key == '/') {
                showPanel();
                continue;
            }
            if (const auto chosen = answer.size() == 1 ? patternIndex(key) : std::nullopt) {
                index_ = *chosen;
                // letter() is worked out from index_, so the index has to be set first.
                draw_.state.drawing.fillPatternLetter = letter();
                break;
            }
            errorTone(draw_);
        }
        showHints();
    }
    void showPanel() {
        pc::Graphics& g = draw_.machine.graphics;
        const double k = draw_.k();
        const int colour = draw_.colour();
        draw_.undo.take(draw_.machine.display);
        // One empty box is drawn and captured as a stamp for all the samples; the panel's
        // background then covers the original.
        g.box(5, 24 * k, 25, 38 * k, colour);
        const pc::Image sample = g.capture(5, 24 * k, 25, 38 * k);
        g.filledBox(1, 19 * k, 317, 84 * k, 0);
        g.box(1, 19 * k, 317, 84 * k, colour);
        g.box(3, 21 * k, 315, 82 * k, colour);
        for (int rowOfPanel = 0; rowOfPanel < 2; ++rowOfPanel) {
            const double top = (rowOfPanel == 0 ? 24 : 56) * k;
            for (int x = 5; x <= kPanelLastX; x += kPanelStep) {
                // Numbers count from 1: x = 5 gives 24 / 24 = 1 and x = 293 gives 312 / 24 = 13.
                // The second row adds 13, so it begins with 14, letter N, which is pattern index
                // 13.
                const int number = (x + 19) / kPanelStep + 13 * rowOfPanel;
                if (number > kPatternCount) break;
                g.put(x, top, sample, pc::PutRule::kReplace);
                // The pixel position becomes a text column counted from 1: x = 29 gives 29 / 8 + 1
                // = 4.
                draw_.machine.text.putText(rowOfPanel == 0 ? 6 : 10, x / 8 + 1,
                                           std::string(1, static_cast<char>('A' + number - 1)));
                g.floodFill(
                    x + 10, top + 6 * k,
                    patternTile(*draw_.patterns, number - 1, colour, draw_.machine.display.mode()),
                    colour);
            }
        }
        panelShown_ = true;
    }
    std::string letter() const { return std::string(1, static_cast<char>('A' + index_)); }
    void showHints() {
        const DrawLabels& l = draw_.labels;
        showPrompt(draw_, " [Paint] [" + letter() + "]   Press " + l.fix + " to paint,",
                   l.pen + " to select, " + l.exit + " to exit.");
        pc::Graphics& g = draw_.machine.graphics;
        const double k = draw_.k();
        // Drawn after the prompt so that its text cannot cover the sample. The outline has the
        // drawing colour, which is also where the flood stops.
        g.box(97, 0, 117, 6 * k, draw_.colour());
        g.floodFill(100, 4, tile(), draw_.colour());
    }

    DrawSession& draw_;
    int index_ = 0;
    bool panelShown_ = false;
};

}  // namespace

std::unique_ptr<Tool> startPaint(DrawSession& draw) { return std::make_unique<PaintTool>(draw); }

}  // namespace kv
