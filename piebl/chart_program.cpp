/*
 * Runs the chart program from its start to the return to the graphing program. The display and
 * pens are set up first; then either the dialogue loop draws a pie or up to two columns, or a
 * block chart is drawn. A normal finish, an abandoned dialogue and a DOS error all lead to
 * endCharts, which puts the memory counts in order and chains on. What the next program needs
 * travels in SharedState.
 */
#include "piebl/chart_program.h"

#include <cmath>

#include "piebl/block_chart.h"
#include "piebl/chart_dialogue.h"
#include "piebl/chart_messages.h"
#include "piebl/chart_screen.h"
#include "piebl/percentage_column.h"
#include "piebl/pie_chart.h"
#include "shared/program/error_handler.h"
#include "shared/program/program_start.h"

namespace kv {

namespace {

namespace cm = chart_message;

// The origin code the graphing program is started with after a chart.
constexpr int kFromChartProgram = 4;

int rounded(Single value) { return static_cast<int>(std::lround(value)); }

// A file the chart program could not open, named by its kind.
struct MissingFile {
    int message;
};

void startDisplay(ChartSession& session) {
    SharedState& s = session.state;
    pc::Display& display = session.machine.display;
    if (!isEga(s)) {
        s.egaForeground = 3;
        s.drawColour = 3;
    } else {
        display.setEgaColours(rounded(s.egaForeground), rounded(s.egaBackground));
        display.copyPage(0, 1);
        s.drawColour = rounded(s.maxColour);
    }
    // Stores the pens that PlotRun::startChart selects from, so it has to come before the chart
    // loop.
    if (session.plot.on() && s.blockChart <= 0) session.plot.preparePens();
}

void loadPatterns(ChartSession& session) {
    try {
        session.patterns = readFillPatterns(session.machine.files, isEga(session.state));
    } catch (const pc::DosError& error) {
        // Only a missing file gets its own message; other DOS errors travel on to the general
        // handler, which shows their number and place.
        if (error.number() != pc::err::kFileNotFound) throw;
        throw MissingFile{cm::kNoPatternFile};
    }
}

void startChart(ChartSession& session, bool firstChart, bool pie) {
    try {
        session.plot.startChart(firstChart, pie);
    } catch (const pc::DosError& error) {
        // The plot file's name comes from the settings and may hold a directory, so a missing path
        // counts as a missing file here.
        if (error.number() != pc::err::kFileNotFound && error.number() != pc::err::kPathNotFound)
            throw;
        throw MissingFile{cm::kNoPlotFile};
    }
}

void runCharts(ChartSession& session, ChartRun& run) {
    SharedState& s = session.state;
    session.machine.text.hideKeyLine();
    // Has to precede startChart, which builds its scaling text from the tail stored here.
    session.plot.prepareSettingTexts();
    loadPatterns(session);
    if (session.plot.on() && !isEga(s)) s.drawColour = 1;
    session.machine.text.writeRow(1, "");
    KeptPicture kept;
    // Kept before the dialogue screen appears, because on CGA that sets a new mode and the picture
    // would be lost.
    keepPicture(session, kept);
    showDialogueScreen(session);

    ColourCycle colours;
    for (;;) {
        drawDialogueFrame(session);
        const ChartRequest request = askChart(session, run);
        // The second column is not a first chart, so it adds to the plot file already begun
        // instead of writing another header.
        startChart(session, !run.secondChart, !request.column);
        // A second column goes over the first one. A first column placed at 320 also goes over the
        // kept picture, so that what was on the screen stays beside it.
        setUpChartScreen(session, kept,
                         run.secondChart || (request.column && request.columnLeft == 320));
        if (request.column)
            drawPercentageColumn(session, request, colours);
        else
            drawPie(session, request, colours);
        s.pictureProgram = 0;
        // A pie, or the second column, ends the run; only a first column leads to the question
        // about another.
        if (!request.column || run.secondChart) break;
        session.machine.text.writeRow(1, "");
        if (session.keyAt(1, 1, session.message(cm::kSecondColumn)) != "Y") break;
        // The question is wiped before the picture is kept, or it would come back under the second
        // column.
        session.machine.text.writeRow(1, "");
        keepPicture(session, kept);
        run.secondChart = true;
        showDialogueScreen(session);
    }
}

void showError(ChartSession& session, const ErrorHandler& errors, std::string_view message) {
    // The error text belongs on page 0, so that page is made both the one written to and the one
    // seen.
    if (isEga(session.state)) {
        session.machine.display.setActivePage(0);
        session.machine.display.setVisualPage(0);
    }
    session.state.macroPlaying = 0;
    errors.show(message);
}

// Hands the counts back and starts the graphing program again.
[[noreturn]] void endCharts(ChartSession& session, const ChartRun& run, ProgramHost& host,
                            Single countAtStart) {
    SharedState& s = session.state;
    session.machine.text.writeRow(1, "");
    // Left-over plot commands are dropped only when plotting is off; otherwise the buffer stays as
    // it is for the next program.
    if (!session.plot.on()) s.plotter.buffer.clear();
    // Memory 0 keeps typed values; otherwise it, like the memory charted, gets its own count
    // back, whichever memory the graph shows.
    if (run.countsBefore) {
        for (const int m : {0, run.chosenMemory}) {
            s.bank.memories[static_cast<std::size_t>(m)].count =
                (*run.countsBefore)[static_cast<std::size_t>(m)];
        }
    }
    // Comes after the restoring loop so that a typed count wins: with 5 values typed, memory 0 and
    // pointCount both end at 5.
    if (run.typedCount > 0) s.bank.memories[0].count = static_cast<Single>(run.typedCount);
    s.pointCount = run.typedCount > 0 ? static_cast<Single>(run.typedCount) : countAtStart;
    // Polls without waiting: an Esc already pressed stops the macro and discards its remaining
    // text.
    if (const auto key = session.machine.pollKey(); key && key->code == 27) {
        s.macroPlaying = 0;
        s.macroText.clear();
    }
    s.originCode = kFromChartProgram;
    host.chain("KVGRAPH");
}

}  // namespace

void runChartProgram(pc::Machine& machine, SharedState& state, ProgramHost& host) {
    // Outside the suite nothing has been set up yet, so this returns without chaining to the
    // graphing program.
    if (!startedFromSuite(machine, state, tableEntry(state.chartMessages, cm::kNotFromSuite)))
        return;

    ProgramInput input(machine, state);
    hpgl::PlotRun plot(state, machine.files);
    ChartSession session{machine, state, input, plot, {}};
    ChartRun run;
    const ErrorHandler errors(machine, {});
    // Read before the dialogue can change any counts; endCharts hands it back when no values were
    // typed.
    const Single countAtStart = state.pointCountWork;
    startDisplay(session);
    try {
        // A picture request takes precedence over a block chart; with neither, control goes
        // straight to endCharts.
        if (state.pictureProgram == 1)
            runCharts(session, run);
        else if (state.blockChart > 0)
            drawBlockChart(session);
    } catch (const CommandAbandoned&) {
        machine.text.writeRow(1, "");
        if (session.showing()) machine.text.writeRow(1, session.message(cm::kAbandoned));
    } catch (const MissingFile& missing) {
        showError(session, errors, session.message(missing.message));
    } catch (const pc::DosError& error) {
        showError(session, errors,
                  "KVPIEBL " + std::to_string(error.number()) + session.message(cm::kErrorAtLine) +
                      error.place() + session.message(cm::kPressEnter));
    }
    endCharts(session, run, host, countAtStart);
}

}  // namespace kv
