#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "pc/input/key.h"

namespace kv {

// The pointer moves to a screen pixel.
struct MouseMove {
    int x = 0;
    int y = 0;
    friend bool operator==(const MouseMove&, const MouseMove&) = default;
};

// A button is pressed and released again: 0 left, 1 right.
struct MouseClick {
    int button = 0;
    friend bool operator==(const MouseClick&, const MouseClick&) = default;
};

// The screen is written to a PNG file at this point of the script.
struct Screenshot {
    std::filesystem::path file;
    friend bool operator==(const Screenshot&, const Screenshot&) = default;
};

using ScriptEvent = std::variant<pc::Key, MouseMove, MouseClick, Screenshot>;

// What reading a key script gave: its events, or the first error with its place (1-based
// line and column, counting characters).
struct ParsedKeyScript {
    std::vector<ScriptEvent> events;
    std::string error;  // empty when the script is sound
    int line = 0;
    int column = 0;

    bool ok() const { return error.empty(); }
};

// Reads a key script.  Every character is typed as it stands (UTF-8 text is typed as its code
// page 437 character); names in braces stand for other keys and for mouse and screenshot
// events; "{{" types a brace.  Line breaks are ignored.
ParsedKeyScript parseKeyScript(std::string_view script);

// Reads and parses a key script file.  The error, if any, is ready to show: the file, the
// place and what is wrong ("keys.txt:3:7: unknown name {Foo}").
struct LoadedKeyScript {
    std::vector<ScriptEvent> events;
    std::string error;
};
LoadedKeyScript loadKeyScript(const std::filesystem::path& file);

}  // namespace kv
