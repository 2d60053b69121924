/*
 * Asks how many numbered pictures to print and how often, then works through them in sequence.
 * BatchPrint::run gathers the answers in a_, and pass walks the picture numbers, first for an
 * optional preview and then for the printing. The Epson path prints whatever is on the display, so
 * load has to put each picture there before print runs; the LaserJet path copies finished print
 * files and loads no picture. CommandAbandoned and DosError unwind to runBatchPrint, which brings
 * back the kept screen however the batch ended.
 */
#include "fontpr/print/batch_print.h"

#include <cmath>
#include <string>

#include "fontpr/print/epson_output.h"
#include "fontpr/print/laserjet_output.h"
#include "shared/pictures/picture_file.h"
#include "shared/program/tones.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr int kColumn = 3;
constexpr int kFrameColour = 3;
constexpr int kLastNumber = 99;
// A screen 640 pixels wide prints as 80 strips of 24/216 inch, which is 8.9 inches or about 53
// lines of 1/6 inch.
constexpr int kLinesPrinted = 53;  // lines of a page the picture itself takes

// The answers that steer pass and print. The flag continuous matters only in the preview, and
// pageLength only on the Epson printer.
struct BatchAnswers {
    int first = 0;
    int count = 1;
    int repeats = 1;
    bool preview = false;
    bool continuous = false;
    int pageLength = 70;
};

class BatchPrint {
public:
    BatchPrint(FontPrintSession& session, const PrintChoice& choice)
        : s_(session), m_(session.machine), choice_(choice) {}

    void run() {
        drawFrame();
        m_.text.putText(3, kColumn, "[Batch print] from drive: " + s_.state.dataDrive);
        a_.first = askNumber(5, "First picture No ([0]-99):", 0, 30);
        a_.count = askNumber(7, "Number of graphs ([1]-99):", 1, 31);
        a_.repeats = askNumber(9, "Repeat each graph ([1]-99):", 1, 31);
        // The preview is for the Epson printer only, since pass loads no pictures for a LaserJet.
        if (epson() && key(11, "Preview pictures first? (Y or [N]) :") == "Y") {
            m_.text.putText(11, 39, "Y");
            a_.continuous = key(13, "Continuous or [O]ne at a time: ") == "C";
            pass(true);
            s_.input.showPrompt("<Ent> to continue:");
            s_.input.key();
            // The previewed pictures have replaced the question screen, so the frame is drawn
            // afresh before the remaining questions.
            drawFrame();
        }
        if (key(15, "Proceed to print? ([Y] or N): ") == "N") return;
        m_.text.putText(15, 33, "Y");
        if (epson()) {
            // A single key decides: 5 gives 53 lines, 6 gives 66 and any other key keeps 70.
            const std::string length = key(17, "Page length (lines) 53, 66, [7]0: ");
            if (length == "5") a_.pageLength = 53;
            if (length == "6") a_.pageLength = 66;
            if (a_.pageLength != 70) m_.text.putText(17, 37, std::to_string(a_.pageLength));
        }
        m_.text.putText(19, kColumn, "Place printer on-line.");
        // The returned key is ignored, so only an exception thrown while waiting keeps the print
        // pass from starting.
        key(21, "Press <Ent> to start or Esc to exit:");
        pass(false);
    }

private:
    bool epson() const { return choice_.printer == PrinterKind::kEpson; }

    // The box heights are given for a 200-line screen and multiplied by the vertical scale; text
    // rows need no scaling.
    void drawFrame() {
        const double v = s_.state.verticalScale;
        const int maxX = screenMaxX(m_);
        m_.text.clear();
        m_.graphics.box(0, 0, maxX, 190 * v, kFrameColour);
        m_.graphics.box(4, 2, maxX - 4, 188 * v, kFrameColour);
    }

    // Leaves the cursor just behind the question, so the answer is typed there: 26 characters from
    // column 3 put it at column 29.
    void show(int row, std::string_view text) {
        m_.text.putText(row, kColumn, text);
        m_.text.locate(row, kColumn + static_cast<int>(text.size()));
    }

    // A number from 1 to 99 typed after the question, or `fallback`, which is then shown.
    int askNumber(int row, std::string_view question, int fallback, int column) {
        show(row, question);
        const auto value = static_cast<int>(std::floor(valueOfText(s_.input.line())));
        // Fractions are cut first, so 2.9 counts as 2, while 100 gives the fallback. Typing 0 for
        // the first picture also falls through, but the fallback there is 0 itself.
        if (value >= 1 && value <= kLastNumber) return value;
        m_.text.putText(row, column, std::to_string(fallback));
        return fallback;
    }

    std::string key(int row, std::string_view question) {
        show(row, question);
        return s_.input.key();
    }

    // The number is not padded: picture 7 on an EGA screen 640 pixels wide is the drive text
    // followed by H7.GEM.
    std::string pictureName(int n) const {
        const SharedState& state = s_.state;
        const char resolution = state.screenMaxX == 639 ? 'H' : 'L';
        return state.dataDrive + resolution + std::to_string(n) + (isEga(state) ? ".GEM" : ".KVP");
    }

    // Does not wait for a key, so the batch moves on to the next number by itself.
    void missing(const std::string& name) {
        s_.input.showPrompt("");
        sound(m_, tones::kLongErrorBeep);
        s_.input.showPrompt(name + " not found.");
    }

    // Loads the picture onto the screen; false when there is none to load.
    bool load(int n) {
        const std::string name = pictureName(n);
        m_.text.putText(23, kColumn, "Loading: " + name);
        try {
            loadPictureFile(m_.files, name, m_.display);
        } catch (const pc::DosError& error) {
            // Only a missing file may be skipped; any other DOS error travels up to runBatchPrint
            // and ends the batch.
            if (error.number() != pc::err::kFileNotFound) throw;
            missing(name);
            return false;
        }
        return true;
    }

    // Covers first to first + count - 1, so first 5 and count 3 give 5, 6 and 7.
    void pass(bool preview) {
        for (int n = a_.first; n < a_.first + a_.count; ++n) {
            if (epson() && !load(n)) continue;
            if (preview) {
                if (!a_.continuous) {
                    s_.input.showPrompt("<Ent> for next picture:");
                    s_.input.key();
                }
                continue;
            }
            // Catches an Esc pressed between pictures. One pressed during an Epson print makes
            // print return false instead, and both end the batch.
            if (escWaiting(m_)) throw CommandAbandoned{};
            if (!print(n)) return;
        }
    }

    // False means the user stopped an Epson print. A missing print file returns true, which drops
    // its remaining copies but lets pass go on.
    bool print(int n) {
        for (int copy = 0; copy < a_.repeats; ++copy) {
            if (!epson()) {
                m_.text.putText(23, kColumn, "[Printing file: " + std::to_string(n) + "]");
                const std::string name = printFileName(s_.state.dataDrive, n);
                try {
                    copyPrintFile(m_, name);
                } catch (const pc::DosError& error) {
                    if (error.number() != pc::err::kFileNotFound) throw;
                    missing(name);
                    return true;
                }
                continue;
            }
            if (!printEpson(m_, choice_.quality, [&] { return escWaiting(m_); })) return false;
            // Fills up the page so the next picture starts at the same height: 66 lines need 13
            // line ends, 53 need none. The reset sent by printEpson has already ended the narrow
            // strip spacing.
            std::string feed;
            for (int line = kLinesPrinted; line < a_.pageLength; ++line) feed += "\r\n";
            m_.printer.write(feed);
            m_.printer.close();
        }
        return true;
    }

    FontPrintSession& s_;
    pc::Machine& m_;
    PrintChoice choice_;
    BatchAnswers a_;
};

}  // namespace

void runBatchPrint(FontPrintSession& session, const PrintChoice& choice, const PictureCopy& kept) {
    pc::Machine& machine = session.machine;
    try {
        BatchPrint(session, choice).run();
    } catch (const CommandAbandoned&) {
    } catch (const pc::DosError& error) {
        machine.printer.close();
        sound(machine, tones::kLongErrorBeep);
        machine.text.writeRow(pc::TextScreen::kRows, "[Error] " + std::to_string(error.number()) +
                                                         " at line: " + error.place() + " <Ent>");
        machine.readKey();
    }
    // Reached after a finished, declined, abandoned or failed batch alike. The prompt and bottom
    // rows are blanked after the picture is back, so no message stays on it.
    kept.restore(machine.display);
    machine.printer.close();
    session.input.showPrompt("");
    machine.text.writeRow(pc::TextScreen::kRows, {});
}

}  // namespace kv
