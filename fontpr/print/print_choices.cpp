#include "fontpr/print/print_choices.h"

namespace kv {

std::string printAnswer(FontPrintSession& session, std::string_view question) {
    if (session.state.macroPlaying != 1) session.input.showPrompt(question);
    return session.input.key();
}

std::string printLineAnswer(FontPrintSession& session, std::string_view question) {
    if (session.state.macroPlaying != 1) session.input.showPrompt(question);
    return session.input.line();
}

}  // namespace kv
