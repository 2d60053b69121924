#pragma once

#include <string>
#include <string_view>

#include "graph/graph_session.h"

// Leaving the graphing program: the switches to the other programs and the quit sequence
// (program_switch.cpp).
namespace kv {

// "Prepare switch": clears the command line, hands the Y memory's title, units, point count
// and X start to the block for the next program, and stores the X-label position and the
// Y-label flag into setting numbers 11 and 12.
void prepareSwitch(GraphSession& graph);

// Every switch the graphing program makes.  Each saves the settings and prepares the switch,
// sets the request fields, shows its banner on the command line and starts the program.  They
// return only when the program could not be started: that is reported as the program's name
// + " program not found. Press <Ent>" and the graphing program carries on.
void switchForDraw(GraphSession& graph);
void switchForPieChart(GraphSession& graph);
void switchForBlockChart(GraphSession& graph, int memories, int stackedLayers);
void switchForPlotter(GraphSession& graph);
void switchForScreenPrint(GraphSession& graph);
void switchForFontText(GraphSession& graph);
void switchForFontHeading(GraphSession& graph);
void switchForRename(GraphSession& graph);
void switchForKill(GraphSession& graph);
void switchForImport(GraphSession& graph, char letter);
// `extension` is "KVM" (a macro) or "KVT" (a text file).
void switchForCreate(GraphSession& graph, std::string_view extension);
void switchForEdit(GraphSession& graph, std::string_view extension);

// The quit sequence: asks "[QUIT] Enter Y to confirm:" (and, with changed memories, whether
// to save them), then clears the screen, ends the run's shared state (`switchCode` 0) and
// writes the settings file.  Returns true when the program is to end, false when the user
// did not confirm.  A failed write of the settings file raises its error with the run still
// going (`switchCode` back at 2), so the next switch is not mistaken for a bare start.
bool quitSequence(GraphSession& graph);

}  // namespace kv
