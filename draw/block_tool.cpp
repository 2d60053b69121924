/*
 * Copies, moves, loads, saves or clears a rectangle of the picture in up to two stages.
 * BlockCorners starts with the anchor as one corner, and its fix takes the cursor as the other and
 * asks what to do. Clearing, loading and saving end there, while a copy or move captures the image
 * and passes it to a CarriedBlock through nextTool. That second tool puts the image down at the
 * cursor and follows it. Both stages send captures and puts through fits, which ends the command
 * when one cannot be done.
 */
#include <cmath>
#include <functional>

#include "draw/block_file.h"
#include "draw/draw_errors.h"
#include "draw/draw_screen.h"
#include "draw/mouse_control.h"
#include "draw/tool_support.h"
#include "draw/tools.h"
#include "pc/files/text_files.h"
#include "shared/pictures/picture_name.h"

namespace kv {

namespace {

constexpr int kActionFirst = 9;
constexpr int kActionLast = 32;
constexpr int kRuleFirst = 14;
constexpr int kRuleLast = 32;

// X has no case of its own: it takes the default, as does any letter not listed.
pc::PutRule ruleOf(char letter) {
    switch (letter) {
        case 'A': return pc::PutRule::kAnd;
        case 'I': return pc::PutRule::kInvert;
        case 'O': return pc::PutRule::kOr;
        case 'R': return pc::PutRule::kReplace;
        default: return pc::PutRule::kXor;
    }
}

// Runs a capture or a put of the block.  One that does not fit the screen (or a block file
// whose words do not make a block) is reported as prompt-table entry 14 and ends the command
// with the block dropped; false then.
bool fits(DrawSession& draw, const std::function<void()>& place) {
    try {
        place();
        return true;
    } catch (const pc::DosError& error) {
        // Only the two errors that a misfit or a bad block file raises are handled; others go on
        // to the caller.
        const int number = error.number();
        if (number != pc::err::kIllegalFunctionCall && number != pc::err::kOverflow) throw;
    }
    showDrawReport(draw, drawText(draw, draw_entry::kBlockMisfit));
    draw.toolDone = true;
    return false;
}

PictureName askBlockName(DrawSession& draw, const std::string& direction) {
    SharedState& s = draw.state;
    return askPictureName(draw.input, {direction, "KVB", s.dataDrive}, s.fileNameWork);
}

// Carries the captured image with the cursor. Under exclusive-or a second put at the same place
// takes the first away, and that is how the block moves without harming the picture.
class CarriedBlock : public Tool {
public:
    CarriedBlock(DrawSession& draw, pc::Image image, pc::PutRule rule, bool moving)
        : draw_(draw), image_(std::move(image)), rule_(rule) {
        // The cursor marks the block's upper left corner, so the limits shrink by the steps to its
        // far edge. An image 50 wide gives 49, and with the cursor at its rightmost place the last
        // column falls on maximum x - 3.
        draw_.carriedWidth = image_.width() - 1;
        draw_.carriedHeight = image_.height() - 1;
        limitMouseRange(draw_);
        const DrawLabels& l = draw_.labels;
        showPrompt(draw_, std::string(moving ? "Move" : "Copy") +
                              " block to new location.  Press " + l.fix + " to fix block.   " +
                              l.exit + " to exit.");
        fixShape(draw_);
        putAt(draw_.cursor.x, draw_.cursor.y);
    }

    // Takes the block off the previous position, then puts it at the new one. Right after a fix
    // the first put is skipped, so the fixed copy stays: fixed at (10, 10) and moved to (12, 10),
    // only the new place is drawn, and the next move clears (12, 10).
    void moved() override {
        const GraphicCursor& c = draw_.cursor;
        if (!justFixed_) putAt(c.previousX, c.previousY);
        justFixed_ = false;
        putAt(c.x, c.y);
    }
    // Nothing is drawn here because the block is already on the screen; the flag alone keeps it
    // there.
    void fix() override { justFixed_ = true; }
    void end() override {
        // An exclusive-or copy that was not fixed goes again; the other rules leave it.
        if (!justFixed_ && rule_ == pc::PutRule::kXor) putAt(draw_.cursor.x, draw_.cursor.y);
        // The carried size is shared by the cursor limits, so it must go back to zero or later
        // tools would stay short of the right and bottom edges.
        draw_.carriedWidth = 0;
        draw_.carriedHeight = 0;
        limitMouseRange(draw_);
    }

private:
    void putAt(double x, double y) {
        // The result can be dropped: on a misfit fits has already shown the report and set
        // toolDone.
        fits(draw_, [&] { draw_.machine.graphics.put(x, y, image_, rule_); });
    }

    DrawSession& draw_;
    pc::Image image_;
    pc::PutRule rule_;
    // True from a fix until the next move, while the block at the cursor is to stay.
    bool justFixed_ = false;
};

class BlockCorners : public Tool {
public:
    explicit BlockCorners(DrawSession& draw) : draw_(draw) {
        const std::string move = draw_.mouseOn() ? "mouse" : "cursor keys";
        const std::string fix = draw_.mouseOn() ? "left butn" : "SPACEBAR";
        showPrompt(draw_, "[Block] Locate other corner of block ",
                   "with " + move + " then press " + fix + ".");
        pc::Graphics& g = draw_.machine.graphics;
        // The pixel under the mark is kept so that it can be put back. The mark is colour 0 on a
        // coloured pixel and the drawing colour on a pixel of colour 0, so it differs from what it
        // covers unless the drawing colour is 0 too.
        markColour_ = g.point(draw_.anchorX, draw_.anchorY);
        g.pset(draw_.anchorX, draw_.anchorY, markColour_ == 0 ? draw_.colour() : 0);
    }

    void fix() override {
        pc::Machine& m = draw_.machine;
        // The mark goes before anything is captured, or it would become part of the block.
        m.graphics.pset(draw_.anchorX, draw_.anchorY, markColour_);
        const double x1 = draw_.anchorX;
        const double y1 = draw_.anchorY;
        const double x2 = draw_.cursor.x;
        const double y2 = draw_.cursor.y;
        // The area counts steps between the corners, not pixels: (10, 10) and (60, 30) give 50 *
        // 20 = 1000. Only saving uses it, for the padding of the file.
        const double area = std::fabs(x2 - x1) * std::fabs(y2 - y1);
        const char action =
            askChoice(draw_, "[Block] Copy Move Load Save or Rubout:", kActionFirst, kActionLast);
        char rule = 'X';
        // Clearing and saving need no rule, so the second question is left out for them.
        if (action == 'C' || action == 'M' || action == 'L' || action == '\r') {
            rule =
                askChoice(draw_, "[Block Type] Xor And Invert Or Replace", kRuleFirst, kRuleLast);
            if (rule == '\r') rule = 'X';
        }
        if (action == 'R') {
            m.graphics.filledBox(x1, y1, x2, y2, 0);
            return finish();
        }
        if (action == 'L') return loadBlock(ruleOf(rule));
        if (action == 'S') return saveBlock(x1, y1, x2, y2, area);
        // Enter passes this test and is treated as Move from here on; any other answer ends the
        // tool.
        if (action != 'C' && action != 'M' && action != '\r') return finish();
        pc::Image image;
        if (!capture(x1, y1, x2, y2, image)) return;
        // The source is cleared after the capture and before CarriedBlock is made, because its
        // constructor already draws the block and a later clearing could wipe that out.
        if (action != 'C') m.graphics.filledBox(x1, y1, x2, y2, 0);
        draw_.nextTool =
            std::make_unique<CarriedBlock>(draw_, std::move(image), ruleOf(rule), action != 'C');
    }
    void end() override { draw_.machine.graphics.pset(draw_.anchorX, draw_.anchorY, markColour_); }

private:
    // The corners are sorted first, so the second one may lie on any side of the anchor.
    bool capture(double x1, double y1, double x2, double y2, pc::Image& image) {
        return fits(draw_, [&] {
            image = draw_.machine.graphics.capture(std::min(x1, x2), std::min(y1, y2),
                                                   std::max(x1, x2), std::max(y1, y2));
        });
    }
    void finish() {
        fixShape(draw_);
        draw_.toolDone = true;
    }
    void loadBlock(pc::PutRule rule) {
        const PictureName name = askBlockName(draw_, "[Load]");
        showPrompt(draw_, "[Loading " + name.file + "]");
        std::string text;
        try {
            text = pc::readFileBytes(draw_.machine.files.resolve(name.file));
        } catch (const pc::DosError& error) {
            // Only a missing file gets the report and abandons the command; other file errors pass
            // through.
            if (error.number() != pc::err::kFileNotFound) throw;
            showDrawReport(draw_, drawText(draw_, draw_entry::kBlockFileMissing));
            throw CommandAbandoned{};
        }
        // Reading and putting share one call, so a malformed file and a block that overruns the
        // screen end in the same report.
        if (!fits(draw_, [&] {
                const pc::Image image = readBlockFile(text, draw_.machine.display.mode());
                draw_.machine.graphics.put(draw_.cursor.x, draw_.cursor.y, image, rule);
            })) {
            return;
        }
        finish();
    }
    void saveBlock(double x1, double y1, double x2, double y2, double area) {
        const PictureName name = askBlockName(draw_, "[Save]");
        // The undo copy is put back after the name question, so the capture holds the picture
        // without the cursor or anything else drawn since the copy was taken.
        draw_.undo.restore(draw_.machine.display);
        pc::Image image;
        // Capturing before the file is written means a misfit leaves no file behind.
        if (!capture(x1, y1, x2, y2, image)) return;
        showPrompt(draw_, "[Saving " + name.file + "]");
        pc::saveFile(draw_.machine.files.resolve(name.file), blockFileText(image, area));
        finish();
    }

    DrawSession& draw_;
    int markColour_ = 0;
};

}  // namespace

std::unique_ptr<Tool> startBlock(DrawSession& draw) { return std::make_unique<BlockCorners>(draw); }

}  // namespace kv
