/*
 * Leads the user through printing the current screen and sends it to an Epson printer or, by way
 * of a print file, to a LaserJet. runScreenPrint copies the display and calls dialogue, which
 * picks the printer and branches into a batch or a single print. Questions are written over the
 * picture itself, so the prompt is cleared before a print reads the display. An abandoned dialogue
 * ends quietly in runScreenPrint, while DOS errors that reach it sound a beep and show a message.
 */
#include "fontpr/print/screen_print.h"

#include <cmath>
#include <string>

#include "fontpr/print/batch_print.h"
#include "fontpr/print/edge_border.h"
#include "fontpr/print/laserjet_output.h"
#include "fontpr/print/print_choices.h"
#include "pc/files/text_files.h"
#include "shared/macro/macro.h"
#include "shared/program/error_handler.h"
#include "shared/program/tones.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr std::string_view kTag = "[Scprint]";
constexpr int kLastScreenNumber = 99;

std::string ask(FontPrintSession& session, std::string_view question) {
    return printAnswer(session, std::string(kTag) + std::string(question));
}

// The questions have written over the top of the picture; the print leaves them out.  While
// a macro plays they were never shown, and the picture's top row is printed as it is.
void clearPrompt(FontPrintSession& session) {
    if (!macroPlays(session.state)) session.input.showPrompt("");
}

// The border question; L or S draws the border before the print.  The prompt line is
// cleared first, so the border's top edge can run along it.
void offerBorder(FontPrintSession& session) {
    const std::string answer = printAnswer(session, "[Draw Border] [N]one Line Shadow:");
    clearPrompt(session);
    if (answer == "L") drawEdgeBorder(session, BorderKind::kLine);
    if (answer == "S") drawEdgeBorder(session, BorderKind::kShadow);
}

// Prints the file and reports it when it is missing: no form feed goes out for it.
void printFile(FontPrintSession& session, const std::string& name) {
    try {
        copyPrintFile(session.machine, name);
    } catch (const pc::DosError& error) {
        if (error.number() != pc::err::kFileNotFound) throw;
        session.input.reportNotFound(name);
    }
}

void laserJetSingle(FontPrintSession& session) {
    SharedState& s = session.state;
    // A reference into the shared settings, so the assignment at the end changes the number
    // offered next time.
    Single& stored = s.settingNumbers[number_setting::kLaserJetScreen];
    int number = static_cast<int>(stored);
    const std::string typed =
        printLineAnswer(session, "Enter screen number [" + std::to_string(number) + "]:");
    if (!typed.empty()) {
        const auto value = static_cast<int>(std::lround(valueOfText(typed)));
        // A number outside 0 to 99 is ignored without a message, and the offered one stays.
        if (value >= 0 && value <= kLastScreenNumber) number = value;
    }
    const std::string name = printFileName(s.dataDrive, number);
    // Sends an existing file again and returns early, so the screen is not saved and the stored
    // number does not advance.
    if (printAnswer(session, "Print previous print-file? Y or [N]:") == "Y") {
        session.input.showPrompt("[Printing file: " + std::to_string(number) + "]");
        return printFile(session, name);
    }
    const bool now = printAnswer(session, "Print this screen now? [Y] or N:") != "N";
    const std::string digit = printAnswer(session, "Select resolution: 1=75 [2]=100 3=150 4=300 ");
    // Comes after the last question because it clears the prompt; a later question would end up in
    // the stream.
    offerBorder(session);
    // Built before the next message goes on the prompt line, which would otherwise be printed with
    // the picture.
    const std::string stream =
        laserJetStream(session.machine.display, laserJetResolution(keyOf(digit)));
    session.input.showPrompt(
        now ? "[Printing]"
            : "[Transferring screen to Laserjet print file: " + std::to_string(number) + " ]");
    // The file is written whether or not it is printed now, and printing reads it back from there.
    pc::saveFile(session.machine.files.resolve(name), stream);
    if (now) printFile(session, name);
    // After screen 5 the next print offers 6. An exception from saving or printing skips this
    // step, so the same number is offered again.
    stored = static_cast<Single>(number + 1);
}

void epsonPrint(FontPrintSession& session, const PictureCopy& kept) {
    if (ask(session, " [F]ull or Half size print:") == "H") {
        // The half-size print starts right here, without the border question, so the prompt has to
        // be cleared separately.
        clearPrompt(session);
        return printHalfSize(session.machine);
    }
    PrintChoice choice;
    if (ask(session, " Draft or [F]inal print:") == "D") choice.quality = EpsonQuality::kDraft;
    // The batch gets the quality chosen above, and the printer keeps its default, the Epson.
    if (ask(session, " Batch or [S]ingle print:") == "B")
        return runBatchPrint(session, choice, kept);
    offerBorder(session);
    // Esc is looked for between strips. The result is not needed, since a stopped print ends the
    // dialogue just as a finished one does.
    printEpson(session.machine, choice.quality, [&] { return escWaiting(session.machine); });
}

void dialogue(FontPrintSession& session, const PictureCopy& kept) {
    // The printer question appears only on EGA, whose plane 0 laserJetStream reads; other screens
    // go straight to the Epson questions.
    const bool laserJet = isEga(session.state) && ask(session, " [E]pson or HPLaserjet:") == "H";
    if (!laserJet) return epsonPrint(session, kept);
    if (ask(session, " Batch or [S]ingle print:") == "B") {
        // The quality only fills the field, as the LaserJet path of the batch does not read it.
        return runBatchPrint(session, {PrinterKind::kLaserJet, EpsonQuality::kFinal}, kept);
    }
    laserJetSingle(session);
}

// These three errors share one plain message asking the user to see to the printer; the rest are
// shown with their details.
bool printerNotReady(const pc::DosError& error) {
    const int n = error.number();
    return n == pc::err::kDeviceTimeout || n == pc::err::kOutOfPaper || n == pc::err::kDeviceFault;
}

}  // namespace

void runScreenPrint(FontPrintSession& session) {
    pc::Machine& machine = session.machine;
    // Taken before the first question overwrites the top row. Only a batch puts it back, as it
    // loads other pictures over the screen.
    const PictureCopy kept(machine.display);
    try {
        dialogue(session, kept);
    } catch (const CommandAbandoned&) {
        clearPrompt(session);
    } catch (const pc::DosError& error) {
        // Closes the printer before waiting for a key, whatever stage the print had reached.
        // Errors inside a batch are normally handled by runBatchPrint and do not get here.
        machine.printer.close();
        sound(machine, tones::kErrorBeep);
        if (printerNotReady(error)) {
            session.input.showPrompt("Printer not ready. Press <Ent>:");
            machine.readKey();
            clearPrompt(session);
            return;
        }
        machine.text.writeRow(pc::TextScreen::kRows, errorMessage("KVFONTPR Error ", error));
        machine.readKey();
        machine.text.writeRow(pc::TextScreen::kRows, {});
    }
}

}  // namespace kv
