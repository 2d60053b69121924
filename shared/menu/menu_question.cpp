/*
 * Runs one menu question: it shows the prompt or panel arrow, then loops over keys and mouse until
 * one of them yields an answer. Keys and mouse movement both go through moveForward and moveBack,
 * which read the choices off the screen itself. The position and the highlight flag must change in
 * step, because the highlight is drawn by exclusive-or and can only be erased at the cell where it
 * was drawn.
 */
#include "shared/menu/menu_question.h"

#include <string>

#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr std::uint8_t kArrow = 26;
constexpr int kArrowColumn = 7;
constexpr int kPanelAnswerColumn = 8;
constexpr std::uint8_t kFirstAltLetterScan = 16;
constexpr std::uint8_t kLastAltLetterScan = 50;

std::uint8_t upperCase(std::uint8_t code) {
    return code >= 'a' && code <= 'z' ? static_cast<std::uint8_t>(code - 'a' + 'A') : code;
}

// Keys that answer a question as they are: control codes 1-6 and 14-26, the printable
// characters from "!" to "\" (digits, capitals, "=" among them), and "}".
bool answersAsTyped(std::uint8_t code) {
    return (code >= 1 && code <= 6) || (code >= 14 && code <= 26) || (code >= 33 && code <= 92) ||
           code == '}';
}

MenuAnswer answerOf(std::uint8_t code) { return {std::string(1, static_cast<char>(code)), 0}; }

}  // namespace

MenuLine::Question::Question(pc::Machine& machine, SharedState& state, const MenuHints& hints,
                             const MenuQuestion& question)
    : machine_(machine),
      state_(state),
      hints_(hints),
      question_(question),
      keyOnly_(question.lastColumn == 0),
      panel_(question.firstColumn == state.textColumns),
      mouse_(state.mouseInUse == 1),
      range_{question.firstColumn, question.lastColumn, state.textColumns},
      at_{1, question.startColumn != 0 ? question.startColumn : question.firstColumn} {
    // 350-line screens highlight in the shared EGA colour, 200-line ones in the series colour.
    const int colour =
        static_cast<int>(machine.text.cellHeight() == 14 ? state.egaForeground : state.maxColour);
    highlight_ = pc::Image(machine.display.mode(), 8, machine.text.cellHeight(), colour);
}

MenuAnswer MenuLine::Question::run() {
    pc::Mouse& mouse = machine_.mouse;
    // Showing the prompt and following the mouse both move the pointer, so its place is kept here
    // and put back once the question is answered.
    const pc::Mouse::Status remembered = mouse.status();
    if (mouse_) mouse.setMickeyRatio(200, 200);
    if (!keyOnly_) show();
    std::optional<MenuAnswer> answer;
    while (!answer) {
        if (const std::optional<pc::Key> key = machine_.pollKey()) {
            answer = onKey(*key);
            // Polls again at once, so waiting keys are used up before the mouse is looked at.
            continue;
        }
        if (mouse_) answer = onMouse();
        if (!answer) machine_.frontEnd().idle(machine_);
    }
    if (mouse_) mouse.setPosition(remembered.x, remembered.y);
    return *answer;
}

void MenuLine::Question::show() {
    pc::TextScreen& text = machine_.text;
    if (panel_) {
        moveArrow(kPanelFirstRow);
    } else {
        // In 80 columns one row of blanks; in 40 the blanks run on over row 2 as well.
        text.locate(1, 1);
        text.print(std::string(80, ' '));
        text.locate(1, 1);
        text.print(question_.line1);
        text.print(question_.line2);
        toggleHighlight();
    }
    if (mouse_) {
        // The remembered place matches where the pointer is put, so the jump itself is not meant
        // to count as movement when onMouse compares the two.
        lastMouseX_ = 8 * question_.firstColumn;
        lastMouseY_ = 16;
        machine_.mouse.setPosition(lastMouseX_, lastMouseY_);
    }
    // On opening, the hint appears only while the pending number is positive, and showHint sets it
    // to 0. Moving the highlight refreshes the hint whatever that number is.
    if (!panel_ && hintsShown() && state_.settingNumbers[number_setting::kHintPending] > 0) {
        showHint();
    }
}

std::optional<MenuAnswer> MenuLine::Question::onKey(const pc::Key& key) {
    // Every key answers here, arrows and Tab included; plain letters are upper-cased, so "q" gives
    // "Q".
    if (keyOnly_) {
        return key.isExtended() ? MenuAnswer{key.text(), 0} : answerOf(upperCase(key.code));
    }
    if (key.isExtended() || key.code == pc::kTab) {
        const std::uint8_t c = key.isExtended() ? key.scan : key.code;
        // On an EGA screen this test fails, and an Alt+letter falls through to the return below
        // without ending the question.
        if (!isEga(state_) && key.isExtended() && c >= kFirstAltLetterScan &&
            c <= kLastAltLetterScan) {
            return MenuAnswer{key.text(), c};
        }
        if (c == pc::scan::kRight || c == pc::scan::kDown || key.code == pc::kTab) moveForward();
        if (c == pc::scan::kLeft || c == pc::scan::kUp || c == pc::scan::kShiftTab) moveBack();
        return std::nullopt;
    }
    const std::uint8_t code = upperCase(key.code);
    // The slash must be tested first: its code 47 lies within 33 to 92, so answersAsTyped would
    // otherwise return it as a literal answer instead of taking the highlighted choice.
    if (code == '/') return chosen();
    if (answersAsTyped(code)) return answerOf(code);
    if (code == pc::kEnter || code == ' ') return chosen();
    if (code == pc::kEsc) {
        // A typed or chosen answer leaves the highlight on the screen; Esc takes it off.
        removeHighlight();
        return answerOf(pc::kEsc);
    }
    return std::nullopt;
}

void MenuLine::Question::moveForward() {
    if (panel_) return moveArrow(nextPanelRow(arrowRow_));
    // The search reads the screen with the highlight still on. That works because it never reads
    // its starting cell, the one that is inverted.
    const auto found =
        nextChoice(range_, at_, [this](int row, int column) { return shownAt(row, column); });
    if (found) moveTo(*found);
}

void MenuLine::Question::moveBack() {
    if (panel_) return moveArrow(previousPanelRow(arrowRow_));
    const auto found =
        previousChoice(range_, at_, [this](int row, int column) { return shownAt(row, column); });
    if (found) moveTo(*found);
}

void MenuLine::Question::moveTo(ChoicePosition position) {
    // The old cell must be restored while at_ still names it; changing at_ first would leave the
    // old cell inverted.
    removeHighlight();
    at_ = position;
    toggleHighlight();
    state_.settingNumbers[number_setting::kHighlightColumn] = static_cast<Single>(at_.column);
    if (hintsShown()) showHint();
}

// The highlight is combined by exclusive-or, so putting it a second time restores the text.
void MenuLine::Question::toggleHighlight() {
    pc::TextScreen& text = machine_.text;
    // Off the screen nothing is drawn and the flag stays as it is, so a later removal does not
    // draw a stray block.
    if (at_.column < 1 || at_.column > text.columns()) return;
    machine_.graphics.put(8 * (at_.column - 1), (at_.line - 1) * text.cellHeight(), highlight_,
                          pc::PutRule::kXor);
    highlightShown_ = !highlightShown_;
}

void MenuLine::Question::removeHighlight() {
    if (highlightShown_) toggleHighlight();
}

void MenuLine::Question::moveArrow(int row) {
    pc::TextScreen& text = machine_.text;
    // The first call from show names the row already held, so it draws the arrow without blanking
    // anything.
    if (row != arrowRow_) text.putChar(arrowRow_, kArrowColumn, ' ', text.colour());
    arrowRow_ = row;
    text.putChar(arrowRow_, kArrowColumn, kArrow, text.colour());
}

bool MenuLine::Question::hintsShown() const {
    return state_.infoLevel == 3 && state_.textColumns == 80 &&
           state_.settingNumbers[number_setting::kFunctionKeyCommand] == 0;
}

void MenuLine::Question::showHint() {
    const std::uint8_t letter = letterUnderHighlight();
    machine_.text.writeRow(pc::TextScreen::kRows, hints_ ? hints_(letter) : std::string());
    state_.settingNumbers[number_setting::kHintPending] = 0;
}

MenuAnswer MenuLine::Question::chosen() {
    // Key-only questions get here only through the mouse's choose button, since onKey answers them
    // earlier; the button then counts as Enter.
    if (keyOnly_) return answerOf(pc::kEnter);
    if (panel_) return answerOf(shownAt(arrowRow_, kPanelAnswerColumn));
    return answerOf(letterUnderHighlight());
}

// The highlight inverts its cell, so the letter is read with the highlight taken off.
std::uint8_t MenuLine::Question::letterUnderHighlight() {
    const bool shown = highlightShown_;
    removeHighlight();
    const std::uint8_t letter = shownAt(at_.line, at_.column);
    // Put back only if it was on, so the screen ends up as it was found.
    if (shown) toggleHighlight();
    return letter;
}

std::uint8_t MenuLine::Question::shownAt(int row, int column) const {
    const pc::TextScreen& text = machine_.text;
    // A place off the screen reads as a blank, code 32, which is below both lowest stops (33 and
    // 36), so a search passes over it.
    if (row < 1 || row > pc::TextScreen::kRows || column < 1 || column > text.columns()) return ' ';
    return text.charAt(row, column);
}

}  // namespace kv
