#pragma once

#include "graph/graph_session.h"

namespace kv {

// The main prompt's macro keys that need no macro file.

// J: the macro goes on after the instruction number asked for while recording (or taken from
// the macro while playing); 0, an empty answer or a negative number restart it.
void macroJump(GraphSession& graph);

// T: while playing, a wait of the seconds the macro gives; while recording, the delay is asked
// for the macro; otherwise the step display goes on or off.
void macroTimeDelay(GraphSession& graph);

// }: "Enter prompt:", the text a macro shows when it asks the user for an answer.
void macroPrompt(GraphSession& graph);

// !: "Comment:", a comment line for the macro being recorded.
void macroComment(GraphSession& graph);

// Control-R while recording: the macro recorded so far on a screen of its own, until a key is
// pressed; then the graph comes back.
void showRecordedMacro(GraphSession& graph);

}  // namespace kv
