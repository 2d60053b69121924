#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace kv::pc {

// The "LPT1:" byte stream: a transparent binary sink appended to a host file.  Bytes go out
// unchanged; nothing is ever run to deliver them.  Device errors arrive as the old numbers:
// 24 when the sink cannot be opened, 27 when the disk behind it is full, 25 for any other
// write failure.
class Printer {
public:
    explicit Printer(std::filesystem::path sink);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    void open();  // opening an open printer does nothing
    // Writing opens the printer when it is not open.  A failed write closes it again.
    void write(std::span<const std::uint8_t> bytes);
    void write(std::string_view bytes);
    void close();
    bool isOpen() const { return file_ != nullptr; }
    const std::filesystem::path& sink() const { return sink_; }

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::filesystem::path sink_;
    std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace kv::pc
