/*
 * Shows prompts and reads the answers to them through ProgramInput. While a macro plays, text and
 * cursor moves are skipped but the input is still read, so macro and keyboard answers take the
 * same path.
 */
#include "piebl/chart_session.h"

#include "piebl/chart_messages.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

constexpr TonePair kRefusal{{{3000, 0.4}, {2000, 0.4}}};

}  // namespace

std::string ChartSession::message(int number) const {
    return tableEntry(state.chartMessages, number);
}

void ChartSession::show(int row, int column, std::string_view text) const {
    if (showing()) machine.text.putText(row, column, text);
}

std::string ChartSession::keyAt(int row, int column, std::string_view prompt) {
    show(row, column, prompt);
    // Leaves one blank before the cursor: a 10-character prompt at column 1 puts it at column 12,
    // while lineAt uses column 11.
    if (showing()) machine.text.locate(row, column + static_cast<int>(prompt.size()) + 1);
    return input.key();
}

std::string ChartSession::lineAt(int row, int column, std::string_view prompt) {
    show(row, column, prompt);
    if (showing()) machine.text.locate(row, column + static_cast<int>(prompt.size()));
    return input.line();
}

void ChartSession::beep() const { sound(machine, kRefusal); }

}  // namespace kv
