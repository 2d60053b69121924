/*
 * Clears F1 to F4 and makes F10 send Esc while the object lives; the destructor puts all ten kept
 * strings back.
 */
#include "fontpr/editor/editor_keys.h"

namespace kv {

EditorFunctionKeys::EditorFunctionKeys(pc::Keyboard& keyboard)
    : keyboard_(keyboard), kept_(keyboard.functionKeys()) {
    for (int key = 1; key <= 4; ++key) keyboard.setFunctionKey(key, "");
    keyboard.setFunctionKey(10, "\x1b");
}

EditorFunctionKeys::~EditorFunctionKeys() {
    for (int key = 1; key <= 10; ++key) {
        keyboard_.setFunctionKey(key, kept_[static_cast<std::size_t>(key - 1)]);
    }
}

}  // namespace kv
