#pragma once

#include <array>
#include <string>

#include "pc/input/keyboard.h"

namespace kv {

// The function keys while text is entered: F1 shows the help and F8-F10 type rows of symbols;
// F5-F7 type nothing then and get their strings back afterwards (1-4 and 8-10 come from the
// prompt table when the program hands back).
class TextFunctionKeys {
public:
    explicit TextFunctionKeys(pc::Keyboard& keyboard);
    ~TextFunctionKeys();
    TextFunctionKeys(const TextFunctionKeys&) = delete;
    TextFunctionKeys& operator=(const TextFunctionKeys&) = delete;

private:
    pc::Keyboard& keyboard_;
    std::array<std::string, 3> kept_;  // F5-F7
};

}  // namespace kv
