#pragma once

#include <string>
#include <string_view>

#include "fontpr/print/epson_output.h"
#include "fontpr/session/fontpr_session.h"

namespace kv {

enum class PrinterKind { kEpson, kLaserJet };

// The printer the screen print goes to and, for the Epson printer, the quality.
struct PrintChoice {
    PrinterKind printer = PrinterKind::kEpson;
    EpsonQuality quality = EpsonQuality::kFinal;
};

// One key for a question of the screen print.  The question is shown on the prompt line
// unless a macro plays, whose text then gives the answers.  Esc abandons the print.
std::string printAnswer(FontPrintSession& session, std::string_view question);
// The same for a question answered with a line.
std::string printLineAnswer(FontPrintSession& session, std::string_view question);

}  // namespace kv
