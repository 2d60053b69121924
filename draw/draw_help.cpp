#include "draw/draw_help.h"

#include "draw/draw_errors.h"
#include "draw/draw_screen.h"

namespace kv {

namespace {

constexpr int kMenuFirst = 8;
constexpr int kMenuLast = 77;
constexpr std::string_view kTopics = "IBCDEFGKLPQRSTU";

}  // namespace

std::string helpStemOf(char topic) {
    if (topic == 'S') return "P";
    if (topic == 'K') return "K";
    if (topic == 'Q') return "DRG";
    return std::string("DR") + topic;
}

void runDrawHelp(DrawSession& draw, bool atIntro) {
    draw.cursor.hide(draw.machine.graphics);
    draw.undo.take(draw.machine.display);
    for (char topic = 'I'; !atIntro;) {
        const std::string answer =
            draw.input.key({"[HELP] Intro Block Circle Dot Edge Frame",
                            " Graph Key Line Paint Rubout Sprint Text", kMenuFirst, kMenuLast, 0});
        topic = answer == kEnterAnswer ? 'I' : keyOf(answer);
        if (answer.size() == 1 && kTopics.find(topic) != std::string_view::npos) break;
        errorTone(draw);
    }
    // The suite's help viewer is not built in yet: the notes of the topic chosen (helpStemOf)
    // are reported as a help file that is not there.
    showDrawReport(draw, drawText(draw, draw_entry::kHelpMissing));
    draw.undo.restore(draw.machine.display);
    showMenu(draw);
}

}  // namespace kv
