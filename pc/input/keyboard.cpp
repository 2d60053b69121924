#include "pc/input/keyboard.h"

#include "pc/core/dos_error.h"

namespace kv::pc {

namespace {

std::size_t functionKeyIndex(int number) {
    if (number < 1 || number > 10) raise(err::kIllegalFunctionCall, "function key");
    return static_cast<std::size_t>(number - 1);
}

bool isFunctionKey(const Key& key) {
    return key.isExtended() && key.scan >= scan::kF1 && key.scan <= scan::kF10;
}

}  // namespace

bool Keyboard::push(Key key) {
    if (buffer_.size() >= kBufferSize) return false;
    buffer_.push_back(key);
    return true;
}

std::optional<Key> Keyboard::poll() {
    if (expanding_.empty() && !buffer_.empty()) {
        const Key key = buffer_.front();
        buffer_.pop_front();
        if (!isFunctionKey(key)) return key;
        // The string is taken when the key is read, not when it was typed, as the old
        // keyboard routine did; an empty string leaves the key as itself.
        const std::string& text = functionKeys_[key.scan - scan::kF1];
        if (text.empty()) return key;
        expanding_ = text;
    }
    if (expanding_.empty()) return std::nullopt;
    const Key next = Key::character(static_cast<std::uint8_t>(expanding_.front()));
    expanding_.erase(0, 1);
    return next;
}

bool Keyboard::hasKey() const { return !expanding_.empty() || !buffer_.empty(); }

void Keyboard::discard() {
    buffer_.clear();
    expanding_.clear();
}

void Keyboard::setFunctionKey(int number, std::string text) {
    functionKeys_[functionKeyIndex(number)] = std::move(text);
}

const std::string& Keyboard::functionKey(int number) const {
    return functionKeys_[functionKeyIndex(number)];
}

}  // namespace kv::pc
