/*
 * Turns letters typed by the user into a printer set-up string and lays out the print job. The
 * table kCodes feeds both the menu and the key lookup, so the two stay in step. The string grows
 * from the printer reset and then travels in PrintJob to printJobLines(), which sets it between
 * the header and the text.
 */
#include "texted/printer_setup.h"

#include <array>

#include "texted/editor_colours.h"

namespace kv {

namespace {

// `bytes` ends at its first zero byte, so a sequence containing one cannot be kept here. Literals
// are split after \x1b where the next character is a hex digit, such as E or 4, since the escape
// would otherwise swallow it.
struct SetupCode {
    const char* shown;
    char key;
    const char* bytes;
};

// Epson ESC/P sequences; six lines an inch is the printer's own default and has none.
constexpr std::array<SetupCode, 8> kCodes{{
    {"C= Compressed ", 'C', "\x1b\x0f"},
    {"D= Double", 'D', "\x1bG"},
    {"E= Emphasised", 'E',
     "\x1b"
     "E"},
    {"I= Italic", 'I',
     "\x1b"
     "4"},
    {"N= NLQ", 'N', "\x1bn"},
    {"S= Small", 'S', "\x1bS1"},
    {"W= Wide characters", 'W', "\x1bW1"},
    {"[6] or 8 lines/inch", '8',
     "\x1b"
     "0"},
}};

constexpr std::array<const char*, 6> kHints{
    "",
    "Printer must be ON-LINE.",
    "Enter set-up code(s). e.g. CS",
    "Then press <Ent> to start printing.",
    "(If no codes are entered, print will be normal.)",
    "(Esc to exit.)",
};

}  // namespace

// The match is exact, so the key must already be upper case. '6' has no entry and adds nothing.
std::optional<std::string> setupCodeOf(char key) {
    for (const SetupCode& code : kCodes) {
        if (code.key == key) return std::string(code.bytes);
    }
    return std::nullopt;
}

std::optional<std::string> askPrinterSetup(pc::Machine& machine, ProgramInput& input) {
    pc::TextScreen& text = machine.text;
    text.hideKeyLine();
    text.clear();
    text.setColour(shownColour(machine.display, editor_colour::kSetupTitle));
    int row = 1;
    for (const char* line : {"Printer Setup", "============="}) text.putText(row++, 1, line);
    for (const SetupCode& code : kCodes) text.putText(row++, 1, code.shown);
    text.setColour(shownColour(machine.display, editor_colour::kSetupHint));
    for (const char* line : kHints) text.putText(row++, 1, line);
    // Two title rows, eight codes and six hints leave row at 17, so typing starts on row 18 after
    // an empty row.
    text.locate(row + 1, 1);

    std::string setup(kPrinterReset);
    for (;;) {
        const pc::Key key = input.dialogueKey();
        if (key.code == pc::kEsc) return std::nullopt;
        if (key.code == pc::kEnter) return setup;
        // Skipped before its code could be taken for a letter.
        if (key.isExtended()) continue;
        const char typed = upperCase(std::string(1, static_cast<char>(key.code))).front();
        if (const std::optional<std::string> bytes = setupCodeOf(typed)) {
            // Letters add up and a repeated one is added again: "CS" gives ESC @, ESC 0x0f, ESC
            // S1. Keys that are no code are not echoed.
            setup += *bytes;
            text.print(std::string(1, typed));
        }
    }
}

std::vector<std::string> printJobLines(const PrintJob& job, const TextLines& text) {
    // The header goes out ahead of the set-up string, so the chosen styles begin with the text. A
    // text of 3 lines makes 7 entries.
    std::vector<std::string> lines{job.header + "\r\n", "\r\n", job.setup};
    for (int number = 1; number <= text.count(); ++number)
        lines.push_back(text.line(number) + "\r\n");
    lines.emplace_back(kPrinterReset);
    return lines;
}

}  // namespace kv
