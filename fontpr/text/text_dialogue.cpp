/*
 * Runs the text dialogue as repeated passes: choose and load a font, set its style, place the
 * start, then draw characters until Esc. A pass keeps two points, the start that new lines return
 * to and the pen where the next character goes. Bitmap and stroke fonts share the loop but differ
 * in spacing, wrapping and direction. Font, start position and loaded strokes outlast a pass, so
 * the next one can offer or reuse them.
 */
#include "fontpr/text/text_dialogue.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "fontpr/text/character_drawing.h"
#include "fontpr/text/font_loading.h"
#include "fontpr/text/handed_text.h"
#include "fontpr/text/text_function_keys.h"
#include "fontpr/text/text_help.h"
#include "fontpr/text/text_metrics.h"
#include "pc/core/dos_error.h"
#include "shared/menu/colour_keys.h"
#include "shared/program/tones.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr char kScreenFont = '0';
constexpr char kLastBitmapFont = '3';
constexpr char kLastFont = '7';
constexpr int kLastScale = 9;
constexpr int kFullTurn = 360;
constexpr std::uint8_t kFirstBitmapFontCode = 128;
constexpr std::string_view kArrows = "\x18\x19\x1b\x1a";

struct Pen {
    double x = 0;
    double y = 0;
};

class TextDialogue {
public:
    explicit TextDialogue(FontPrintSession& session)
        : s_(session), m_(session.machine), font_(keyOf(session.state.fontNumber)) {
        // A remembered font outside 0 to 7 falls back to the screen font, so the later comparisons
        // work on a valid digit.
        if (font_ < kScreenFont || font_ > kLastFont) font_ = kScreenFont;
    }

    void run() {
        if (!startupDiskReady(s_)) return;
        for (;;) {
            // The outcome of the pass only picks the wording of the question; both C and L start
            // another pass.
            const bool failed = !oneText();
            const std::string answer = s_.input.askKey(
                failed ? "[Text] [L]oad font  or Transfer to " + callerName(s_.state)
                       : "[Text] [C]ontinue or Transfer to " + callerName(s_.state));
            m_.text.writeRow(pc::TextScreen::kRows, {});
            if (answer != "C" && answer != "L") return;
        }
    }

private:
    // Fonts are held as digit characters, so this relies on '0' to '3' being the bitmap fonts and
    // '4' to '7' the stroke fonts.
    bool bitmapFont() const { return font_ <= kLastBitmapFont; }

    // One pass from the font question to Esc; false when a font or text file failed.
    bool oneText() {
        try {
            askFont();
            s_.input.showPrompt("[Text] Loading fonts:");
            loadFont();
            if (bitmapFont()) {
                // The style questions come after loading, so a font that cannot be read ends the
                // pass before they are asked.
                askSize();
            } else {
                askStrokeStyle();
            }
            locateStart();
            enterText();
            sound(m_, tones::kAcknowledge);
            return true;
        } catch (const pc::DosError& error) {
            if (error.number() == pc::err::kFileNotFound) {
                s_.input.showPrompt(" Font or Text file not found. Press <Ent>");
                m_.readKey();
            } else {
                m_.text.writeRow(pc::TextScreen::kRows,
                                 "[KVF Error] " + std::to_string(error.number()));
            }
            return false;
        }
    }

    void askFont() {
        for (;;) {
            const std::string answer =
                s_.input.askKey("[Text] Enter Font No. (0-7) [" + std::string(1, font_) + "]:");
            const char key = keyOf(answer);
            // Enter keeps the font shown in the brackets.
            if (answer == kEnterAnswer) break;
            if (answer.size() == 1 && key >= kScreenFont && key <= kLastFont) {
                font_ = key;
                break;
            }
            sound(m_, tones::kRefusedKey);
        }
        // Stored before the font is loaded, so the choice is remembered even when its file cannot
        // be read.
        s_.state.fontNumber = std::string(1, font_);
    }

    void loadFont() {
        if (font_ == kScreenFont) {
            // Without a user table the drawing gets no installed font for the codes from 128 up.
            user_.reset();
        } else if (bitmapFont()) {
            user_ = loadBitmapFont(s_, font_);
            m_.text.setUserGlyphs(user_);
        } else if (strokeDigit_ != font_) {
            // The digit is set only after the load succeeds. If the load throws, `strokes_` and
            // `strokeDigit_` still describe the font read before.
            strokes_ = loadStrokeFont(s_, font_);
            strokeDigit_ = font_;
        }
    }

    void askSize() {
        size_ = bitmapSize(
            keyOf(s_.input.askKey("[Text] Select size:  [N]ormal,  High,  Wide, Both or Double")));
        vertical_ = s_.input.askKey(" [Text] [H]orizontal or Vertical?:") == "V";
        // An arrow first moves by the plain step of 8 or 9 pixels, not by the enlarged advance:
        // Double advances 32 but its arrows move 8.
        increment_ = size_.step;
    }

    // A whole number from `low` to `high` typed after `prompt`; Enter gives `fallback`.
    int askWithin(const std::string& prompt, int low, int high, int fallback) {
        for (;;) {
            const std::string typed = s_.input.askLine(prompt);
            if (typed.empty()) return fallback;
            const double value = valueOfText(typed);
            // The range is tested before the fraction is cut off: for scales 1 to 9, a value of
            // 2.7 gives 2 while 9.5 is refused.
            if (value >= low && value <= high) return static_cast<int>(value);
            sound(m_, tones::kRefusedKey);
        }
    }

    void askStrokeStyle() {
        scale_ = strokeScale(askWithin("[Text] Select scale [1] to 9: ", 1, kLastScale, 1));
        proportional_ = s_.input.askKey("[Text] [F]ixed or Proportional spacing") == "P";
        // Fixed spacing takes angle 0 without asking, which also clears an angle left from an
        // earlier pass.
        angle_ = proportional_ ? askWithin("[Text] Enter angle [0] - 360: ", 0, kFullTurn, 0) : 0;
        // Depends on `scale_` being set above. Font 4 at scale 1 gives an increment of 8 pixels.
        increment_ = metrics().advance;
    }

    StrokeMetrics metrics() const { return strokeMetrics(font_, scale_); }
    int advance() const { return bitmapFont() ? size_.across * size_.step : metrics().advance; }
    int lineStep() const {
        return bitmapFont() ? size_.down * m_.text.cellHeight() : metrics().lineStep;
    }
    int colour() const { return drawingColour(s_.state); }
    bool cursorShown() const { return bitmapFont() || !proportional_ || arrowPressed_; }
    Pen centre() const {
        return {static_cast<double>(screenMaxX(m_) / 2), static_cast<double>(screenMaxY(m_) / 2)};
    }

    // The key typed, with the cursor dot blinking at the pen while the program waits.
    pc::Key keyAtPen(const Pen& at, bool showDot) {
        // The pixel under the dot is read first so that it can be put back after the key. The dot
        // takes the drawing colour on a 0 pixel and 0 on a lit one, to stand out from it; a
        // negative reading means there is nothing to put back.
        const int under = m_.graphics.point(at.x, at.y);
        if (showDot) m_.graphics.pset(at.x, at.y, under == 0 ? colour() : 0);
        const pc::Key key = s_.input.dialogueKey();
        if (showDot && under >= 0) m_.graphics.pset(at.x, at.y, under);
        return key;
    }

    // An arrow key moves `at` by the increment; false for any other key.
    bool moved(const pc::Key& key, Pen& at) {
        if (!key.isExtended()) return false;
        double dx = 0;
        double dy = 0;
        switch (key.scan) {
            case pc::scan::kUp: dy = -increment_; break;
            case pc::scan::kDown: dy = increment_; break;
            case pc::scan::kLeft: dx = -increment_; break;
            case pc::scan::kRight: dx = increment_; break;
            default: return false;
        }
        if (!bitmapFont() && proportional_) {
            arrowPressed_ = true;
            // Text at an angle is placed from the centre. `start_` is set too, so during entry a
            // later Enter returns to the centre column.
            if (angle_ != 0) at = start_ = centre();
        }
        // The clamp keeps an arrow from taking the point off the screen, whatever the increment.
        at.x = std::clamp(at.x + dx, 0.0, static_cast<double>(screenMaxX(m_)));
        at.y = std::clamp(at.y + dy, 0.0, static_cast<double>(screenMaxY(m_)));
        return true;
    }

    void locateStart() {
        // Only the first pass starts at the centre; later ones offer the last start position
        // again.
        if (!placed_) start_ = centre();
        placed_ = true;
        // Cleared for each pass, so proportional text hides the dot again until an arrow is
        // pressed.
        arrowPressed_ = false;
        s_.input.showPrompt("  [Text] Locate start position with " + std::string(kArrows) +
                            "  then press <Ent>");
        for (;;) {
            const pc::Key key = keyAtPen(start_, cursorShown());
            if (key.code == pc::kEnter || key.code == pc::kEsc) break;
            // The result is not needed here, since keys other than arrows do nothing at this
            // stage.
            moved(key, start_);
        }
        pen_ = start_;
    }

    void enterText() {
        // Lives until this method ends, so F5 to F7 get their strings back on each way out,
        // including an exception.
        const TextFunctionKeys keys(m_.keyboard);
        s_.input.showPrompt("  [Text] Font " + std::string(1, font_) + " Now enter. End with Esc.");
        // Text handed over takes the place of typing for this pass.
        if (auto lines = takeHandedText(m_.files, s_.state)) return writeLines(*lines);
        for (;;) {
            const pc::Key key = keyAtPen(pen_, cursorShown());
            if (key.code == pc::kEsc) return;
            if (key.code == pc::kEnter) {
                nextLine();
            } else if (!key.isExtended()) {
                // Plain codes are drawn, extended keys are tried as arrows, and what remains goes
                // to the special keys.
                put(key.code);
            } else if (!moved(key, pen_)) {
                special(key.scan);
            }
        }
    }

    void writeLines(const std::vector<std::string>& lines) {
        m_.text.writeRow(pc::TextScreen::kRows, "  [Textfile] (Esc to exit)");
        for (const std::string& line : lines) {
            for (const char c : line) {
                // Polled before each character so that a long text can be stopped part way. Other
                // keys pressed meanwhile are taken by the poll.
                if (escWaiting(m_)) return;
                put(static_cast<std::uint8_t>(c));
            }
            nextLine();
        }
    }

    void special(std::uint8_t scan) {
        if (scan == pc::scan::kF1) return showTextHelp(s_);
        for (char digit = '1'; digit <= '9'; ++digit) {
            // Alt+1 to Alt+9 set the arrow step to 1 to 9 pixels, and Alt+0 below sets it to 10.
            if (scan == pc::scan::altDigit(digit)) increment_ = digit - '0';
        }
        if (scan == pc::scan::altDigit('0')) increment_ = 10;
        if (pc::scan::letterOfAlt(scan) != 0) applyColourKey(m_, s_.state, scan);
    }

    void nextLine() {
        // Vertical lines follow each other from left to right, each beginning at the start's y.
        // The font test matters because `vertical_` keeps its value from an earlier bitmap pass
        // while a stroke font is in use.
        if (vertical_ && bitmapFont()) {
            pen_.y = start_.y;
            pen_.x += lineStep();
        } else {
            pen_.x = start_.x;
            pen_.y += lineStep();
        }
    }

    // Starts the next line when the character would reach past the edge of the screen.
    void wrapBefore(int width) {
        if (bitmapFont() && vertical_) {
            // A character of width 8 still fits at y = 7, reaching row 0; at y = 6 it would pass
            // the top and starts a new line.
            if (pen_.y - width + 1 < 0) nextLine();
        } else if (angle_ == 0 || bitmapFont()) {
            // On a screen 640 pixels wide, a character of width 8 fits at x = 632 and wraps from
            // 633. Slanted stroke text does not wrap. The bitmap test is needed because `angle_`
            // may be left from an earlier stroke pass.
            if (pen_.x + width - 1 > screenMaxX(m_)) nextLine();
        }
    }

    void put(std::uint8_t code) {
        if (bitmapFont()) {
            // Fonts 1 to 3 keep their glyphs in the codes from 128 up, so a plain 'A' (65) is
            // drawn as 193. Codes already at 128 or above stay as they are.
            const bool shifted = font_ != kScreenFont && code < kFirstBitmapFontCode;
            const auto shown =
                static_cast<std::uint8_t>(shifted ? code + kFirstBitmapFontCode : code);
            // Must come before drawing, as it may move the pen to the next line.
            wrapBefore(advance());
            drawBitmapCharacter(m_.graphics, shown, user_, m_.text.cellHeight(), pen_.x, pen_.y,
                                size_, vertical_, colour());
            if (vertical_) {
                pen_.y -= advance();
            } else {
                pen_.x += advance();
            }
            return;
        }
        // Also keeps the index into `strokes_` within the font. A refused code leaves the pen
        // where it was.
        if (code < kFirstStrokeCode || code > kLastStrokeCode) {
            return sound(m_, tones::kRefusedKey);
        }
        wrapBefore(advance());
        drawStrokeCharacter(m_.graphics, strokes_[code - kFirstStrokeCode], pen_.x, pen_.y, scale_,
                            angle_, colour());
        const double radians = angle_ * std::acos(-1.0) / 180.0;
        // The pen follows the slant of the text. Screen y grows downwards, so the sine is
        // subtracted: at 90 degrees x stays and y falls by one advance.
        pen_.x += advance() * std::cos(radians);
        pen_.y -= advance() * std::sin(radians);
    }

    FontPrintSession& s_;
    pc::Machine& m_;
    // The chosen font as a digit character, '0' to '7'.
    char font_;
    // The glyphs of the bitmap font loaded last; empty for font 0.
    std::optional<pc::UserGlyphTable> user_;
    StrokeFont strokes_;
    char strokeDigit_ = 0;  // the stroke font in `strokes_`, 0 for none
    BitmapSize size_;
    bool vertical_ = false;
    int scale_ = strokeScale(1);
    bool proportional_ = false;
    int angle_ = 0;
    // Pixels an arrow key moves by; reset by the style questions and changed with Alt and a digit.
    int increment_ = 8;
    bool placed_ = false;
    bool arrowPressed_ = false;
    // Where the first line begins; new lines take their x from it, or their y when vertical.
    Pen start_;
    Pen pen_;
};

}  // namespace

void runTextDialogue(FontPrintSession& session) {
    try {
        // An abandoned command ends the whole dialogue, not just a pass, and blanks the prompt
        // before handing back.
        TextDialogue(session).run();
    } catch (const CommandAbandoned&) {
        session.input.showPrompt("");
    }
}

}  // namespace kv
