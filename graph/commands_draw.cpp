#include <string>

#include "graph/data_drive.h"
#include "graph/graph_actions.h"
#include "graph/graph_input.h"
#include "graph/graph_screen.h"
#include "graph/group_commands.h"
#include "graph/menu_columns.h"
#include "graph/program_switch.h"
#include "graph/prompt_question.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

namespace ns = number_setting;

constexpr char kScreenFont = '0';
constexpr char kLastFont = '7';

// "[Text/Heading] Font No [n]: 0 1 2 3 4 5 6 7", the highlight on the current font.  Enter
// keeps the font; a key that names no font is refused and the question asked again.
char askFont(GraphSession& graph) {
    std::string& font = graph.state.fontNumber;
    for (;;) {
        const std::string head = "[Text/Heading] Font No [" + font + "]: ";
        const int firstFont = static_cast<int>(head.size()) + 1;
        MenuQuestion question = questionOf(head + "0 1 2 3 4 5 6 7", firstFont);
        const char current = keyOf(font);
        if (current >= kScreenFont && current <= kLastFont) {
            question.startColumn = firstFont + 2 * (current - kScreenFont);
        }
        const std::string answer = graph.input.key(question);
        if (answer == "\r") return keyOf(font);
        if (answer.size() == 1 && answer[0] >= kScreenFont && answer[0] <= kLastFont) {
            font = answer;
            return answer[0];
        }
        sound(graph.machine, tones::kRefusedKey);
    }
}

// Draw H: the heading placed on the graph in the screen font, or written in a font by the
// font program.
void headingInFont(GraphSession& graph) {
    auto& numbers = graph.state.settingNumbers;
    const char font = askFont(graph);
    numbers[ns::kHeadingInFont] = 1;
    numbers[ns::kHeadingToFontProgram] = 1;
    if (font == kScreenFont) {
        numbers[ns::kHeadingInFont] = 0;
        graph_action::placeHeading(graph);
        return;
    }
    numbers[ns::kHeadingToFontProgram] = 0;
    switchForFontHeading(graph);
}

// Draw T: text from the keyboard or from a text file, placed with the screen font or written
// in a font by the font program (which takes the file in setting text 7).
void textInFont(GraphSession& graph) {
    const bool screenFont = askFont(graph) == kScreenFont;
    const bool fromFile = graph.input.key(questionOf("[Text] Keyboard or File: ")) == "F";
    // A ".KVT" file on the data drive, unless the name says otherwise.
    const std::string textFile =
        fromFile ? onDataDrive(graph.state, askFileName(graph, "[Text]", "KVT"), "KVT") : "";
    if (screenFont) {
        if (fromFile) return graph_action::placeTextFile(graph, textFile);
        return graph_action::placeTypedText(graph);
    }
    graph.state.settingTexts[text_setting::kFontHeading] = textFile;
    switchForFontText(graph);
}

void drawBorder(GraphSession& graph) {
    const std::string kind = graph.input.key(questionOf("[Draw Border] None Line Shadow:"));
    if (kind == "L") graph_action::drawPageBorder(graph, false);
    if (kind == "S" || kind == "H") graph_action::drawPageBorder(graph, true);
}

void mouseOff(GraphSession& graph) {
    SharedState& s = graph.state;
    s.mouseInUse = 0;
    s.drawing.mouseFlag1 = 0;
    s.drawing.mouseFlag2 = 0;
}

}  // namespace

void drawReferenceLine(GraphSession& graph, char key) {
    if (key == 'X') {
        showOnPromptLine(graph, "[X-line]");
        graph_action::drawXLine(graph);
    } else {
        graph_action::drawYLine(graph, graph.input.askLine("[Y-line] Enter Y value for line: "));
    }
}

void runDrawGroup(GraphSession& graph) {
    const SharedState& s = graph.state;
    const std::string key = graph.input.key(
        menuQuestion("[Draw] " + s.promptTexts[4], s.promptTexts[5], graph_menu::kDraw));
    switch (keyOf(key)) {
        case 'A': mouseOff(graph); break;
        case 'B': drawBorder(graph); break;
        case 'H': headingInFont(graph); break;
        case 'M': startMouse(graph); break;
        case 'D': switchForDraw(graph); break;
        case 'T': textInFont(graph); break;
        case 'P': switchForPlotter(graph); break;
        case 'X':
        case 'Y': drawReferenceLine(graph, keyOf(key)); break;
        default: graph.input.discardPending(); break;
    }
}

}  // namespace kv
