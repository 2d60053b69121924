/*
 * Puts the questions of the screen print; a playing macro suppresses only the prompt, and the
 * answer still comes through session.input.
 */
#include "fontpr/print/print_choices.h"

#include "shared/macro/macro.h"

namespace kv {

std::string printAnswer(FontPrintSession& session, std::string_view question) {
    if (!macroPlays(session.state)) session.input.showPrompt(question);
    return session.input.key();
}

std::string printLineAnswer(FontPrintSession& session, std::string_view question) {
    if (!macroPlays(session.state)) session.input.showPrompt(question);
    return session.input.line();
}

}  // namespace kv
