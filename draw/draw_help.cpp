/*
 * Shows a topic's help notes in place of the drawing and then puts the drawing back. The undo copy
 * holds the picture meanwhile, so whatever it held before is lost. The cursor is hidden first,
 * which keeps it out of that copy, and it is still hidden on return.
 */
#include "draw/draw_help.h"

#include "draw/draw_errors.h"
#include "draw/draw_screen.h"
#include "shared/help/help_viewer.h"

namespace kv {

namespace {

constexpr int kMenuFirst = 8;
constexpr int kMenuLast = 77;
constexpr std::string_view kTopics = "IBCDEFGKLPQRSTU";

// The drawing program's notes: body lines in colour 11 under white headings (the graphing
// program's the other way round), a shorter first page and its own questions.
HelpStyle drawHelpStyle(DrawSession& draw) {
    HelpStyle style;
    style.headingColour = 15;
    style.bodyColour = draw.state.monochromeDisplay == 1 ? 15 : 11;
    style.skippedHeadingColour = 15;
    style.promptColour = 14;
    style.linesBeforePause = 22;
    style.linesAfterPause = 10;
    style.pausePrompt = "Press SPACEBAR to continue, S to skip section, R to restart or Esc:";
    style.headingPrompt = "[D]isplay details, Skip to next heading, R to restart or Esc:";
    style.endPrompt = "Press [Esc] to return to screen or R to restart these help notes:";
    style.notFound = drawText(draw, draw_entry::kHelpMissing);
    return style;
}

}  // namespace

std::string helpStemOf(char topic) {
    // Two letters can share one file: Q and G both give "DRG", the second through the general rule
    // at the end.
    if (topic == 'S') return "P";
    if (topic == 'K') return "K";
    if (topic == 'Q') return "DRG";
    return std::string("DR") + topic;
}

void runDrawHelp(DrawSession& draw, bool atIntro) {
    draw.cursor.hide(draw.machine.graphics);
    draw.undo.take(draw.machine.display);
    char topic = 'I';
    // With atIntro set the loop is skipped and the topic stays 'I', which opens "DRI". Otherwise
    // the question repeats, with an error tone, until the answer is a single character found in
    // kTopics.
    while (!atIntro) {
        const std::string answer =
            draw.input.key({"[HELP] Intro Block Circle Dot Edge Frame",
                            " Graph Key Line Paint Rubout Sprint Text", kMenuFirst, kMenuLast, 0});
        topic = answer == kEnterAnswer ? 'I' : keyOf(answer);
        if (answer.size() == 1 && kTopics.find(topic) != std::string_view::npos) break;
        errorTone(draw);
    }
    showHelpNotes(draw.machine, "", helpStemOf(topic), drawHelpStyle(draw));
    draw.undo.restore(draw.machine.display);
    showMenu(draw);
}

}  // namespace kv
