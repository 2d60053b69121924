#pragma once

#include <array>
#include <string>

#include "pc/input/keyboard.h"

namespace kv {

// While the editor runs F1-F4 read as themselves (they change the code) and F10 as Esc (it
// ends the editing); the strings the caller gave them come back afterwards.
class EditorFunctionKeys {
public:
    explicit EditorFunctionKeys(pc::Keyboard& keyboard);
    ~EditorFunctionKeys();
    EditorFunctionKeys(const EditorFunctionKeys&) = delete;
    EditorFunctionKeys& operator=(const EditorFunctionKeys&) = delete;

private:
    pc::Keyboard& keyboard_;
    std::array<std::string, 10> kept_;
};

}  // namespace kv
