#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv::render {

// Reads a byte stream front to back for the printer and plotter decoders, which all need to
// know where they are when the stream turns out to be cut short.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool atEnd() const { return at_ >= bytes_.size(); }
    std::size_t offset() const { return at_; }
    std::size_t remaining() const { return bytes_.size() - at_; }
    std::optional<std::uint8_t> peek() const {
        if (atEnd()) return std::nullopt;
        return static_cast<std::uint8_t>(bytes_[at_]);
    }
    std::optional<std::uint8_t> next() {
        auto byte = peek();
        if (byte) ++at_;
        return byte;
    }
    // The next `count` bytes, or nothing (and nothing read) when fewer remain.
    std::optional<std::string_view> take(std::size_t count) {
        if (count > remaining()) return std::nullopt;
        const std::string_view part = bytes_.substr(at_, count);
        at_ += count;
        return part;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// A byte as the user would name it in a list of commands: "K" for a letter or sign,
// "0x1c" for anything else.
std::string byteName(std::uint8_t byte);

}  // namespace kv::render
