/*
 * Connects the shared input and error-handling code to one drawing session, and runs commands
 * under that handler. A DosError from a command first meets the catch in runDrawCommand, which
 * reports a missing file itself and rethrows the rest to the handler. The handler then takes its
 * texts and its clean-up from the hooks built here. The hooks hold the session by reference, so it
 * must outlive them.
 */
#include "draw/draw_errors.h"

#include <optional>
#include <string>

#include "draw/draw_screen.h"
#include "draw/mouse_control.h"
#include "shared/macro/macro.h"

namespace kv {

namespace {

constexpr int kFirstDiskError = 52;

// Single numbers are tested before the range that starts at 52, and the first match wins. A number
// that fits none of the tests returns nullopt, so the caller has to supply the text.
std::optional<std::string> ownMessage(const DrawSession& draw, const pc::DosError& error) {
    const int number = error.number();
    if (number == pc::err::kDeviceTimeout) return "? Printer. Press <Ent>";
    if (number == pc::err::kOutOfMemory || number == pc::err::kStringTooLong) {
        return "Out of memory. " + std::to_string(number) + " " + error.place();
    }
    if (number >= kFirstDiskError) {
        return "[Error" + std::to_string(number) +
               "] Disk or file: " + draw.state.settingTexts[text_setting::kFontHeading] +
               " on: " + draw.state.dataDrive + ". Press <Ent>";
    }
    return std::nullopt;
}

}  // namespace

InputScreen drawInputScreen(DrawSession& draw) {
    InputScreen screen;
    screen.showPrompt = [&draw](std::string_view text) { showPrompt(draw, text); };
    screen.restoreScreen = [&draw] { draw.undo.restore(draw.machine.display); };
    return screen;
}

ErrorReporting drawErrorReporting(DrawSession& draw) {
    ErrorReporting reporting;
    reporting.tag = "[Error] ";
    reporting.signal = tones::kErrorBeep;
    reporting.ownMessage = [&draw](const pc::DosError& error) { return ownMessage(draw, error); };
    reporting.beforeReport = [&draw] {
        endMacroAtError(draw.state);
        clearStatusRow(draw);
    };
    reporting.afterReport = [&draw] { showKeyLineRow(draw); };
    reporting.restoreScreen = [&draw] { backToMenu(draw); };
    reporting.abandonCommand = [&draw] {
        draw.cursor.hide(draw.machine.graphics);
        // The picture goes back before backToMenu draws, because restoring it afterwards would
        // wipe out the new menu.
        draw.undo.restore(draw.machine.display);
        backToMenu(draw);
    };
    return reporting;
}

void showDrawReport(DrawSession& draw, std::string_view message) { draw.errors.show(message); }

void backToMenu(DrawSession& draw) {
    draw.cursor.hide(draw.machine.graphics);
    draw.tool.reset();
    draw.nextTool.reset();
    draw.toolDone = false;
    // A carried block reserves room at the cursor limits, so its size is zeroed before the mouse
    // range is set again.
    draw.carriedWidth = 0;
    draw.carriedHeight = 0;
    limitMouseRange(draw);
    showMenu(draw);
    showKeyLineRow(draw);
    draw.cursor.show(draw.machine.graphics);
}

void runDrawCommand(DrawSession& draw, const std::function<void()>& command) {
    draw.errors.runCommand([&] {
        try {
            command();
        } catch (const pc::DosError& error) {
            if (error.number() != pc::err::kFileNotFound) throw;
            showDrawReport(draw, drawText(draw, draw_entry::kFileMissing));
            backToMenu(draw);
        }
    });
}

}  // namespace kv
