#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kv {

struct GraphSession;

// What a macro does to the answers of the graphing program.  The input primitives
// (graph_input.h) read every key and every line through these hooks, handing them how to ask
// the user.  While a macro plays (`macroPlaying` 1) the macro answers instead of the user;
// while one is recorded (setting number 22 is 1) the user's answer is appended to it.  This
// base class is the program without a macro player and recorder: the user answers and
// nothing is kept.  PlayingMacroHooks (macro_wiring.h) plays and records.
class MacroHooks {
public:
    using Ask = std::function<std::string()>;
    // A line the user types; nothing when the user left it with Esc.
    using ReadLine = std::function<std::optional<std::string>()>;

    virtual ~MacroHooks() = default;

    // Read key: one key, upper-cased, "\r" for Enter, as `ask` returns it.  Nothing means the
    // macro has ended or the user stopped it: the command is abandoned.
    virtual std::optional<std::string> key(GraphSession&, const Ask& ask) { return ask(); }
    // Read line: a whole typed answer, as `read` returns it.  Nothing as for key, and when
    // the user left the line with Esc.
    virtual std::optional<std::string> line(GraphSession&, const ReadLine& read) { return read(); }
    // An error was reported to the user.
    virtual void errorReported(GraphSession&) {}
};

}  // namespace kv
