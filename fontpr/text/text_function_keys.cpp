/*
 * Lends the function keys to text entry for the lifetime of one object.
 */
#include "fontpr/text/text_function_keys.h"

namespace kv {

TextFunctionKeys::TextFunctionKeys(pc::Keyboard& keyboard) : keyboard_(keyboard) {
    // F5 to F7 must be read before the next loop blanks them; key 5 goes to slot 0.
    for (int key = 5; key <= 7; ++key) kept_[key - 5] = keyboard.functionKey(key);
    for (int key = 1; key <= 7; ++key) keyboard.setFunctionKey(key, "");
    keyboard.setFunctionKey(8, "------");
    keyboard.setFunctionKey(9, "++++++");
    keyboard.setFunctionKey(10, "======");
}

TextFunctionKeys::~TextFunctionKeys() {
    for (int key = 5; key <= 7; ++key) keyboard_.setFunctionKey(key, kept_[key - 5]);
}

}  // namespace kv
