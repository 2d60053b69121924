#include "pc/devices/printer.h"

#include <cerrno>

#include "pc/core/dos_error.h"

namespace kv::pc {

namespace {
constexpr std::string_view kDeviceName = "LPT1:";

// The one place where host failures become printer errors: a full disk is the paper running
// out, anything else a fault of the device.
[[noreturn]] void raiseWriteError(int hostError) {
    raise(hostError == ENOSPC ? err::kOutOfPaper : err::kDeviceFault, kDeviceName);
}
}  // namespace

Printer::Printer(std::filesystem::path sink) : sink_(std::move(sink)) {}

Printer::~Printer() = default;

void Printer::open() {
    if (file_) return;
    file_.reset(std::fopen(sink_.c_str(), "ab"));
    if (!file_) raise(err::kDeviceTimeout, kDeviceName);
}

void Printer::write(std::span<const std::uint8_t> bytes) {
    // Printing needs no explicit open, as with the old device.
    open();
    if (bytes.empty()) return;
    const std::size_t written = std::fwrite(bytes.data(), 1, bytes.size(), file_.get());
    // Every write is flushed, so that a failure shows at the write that caused it and the
    // caller can report it while it is still printing.
    if (written != bytes.size() || std::fflush(file_.get()) != 0) {
        const int hostError = errno;
        // The bytes that could not go out are dropped with the stream: a later close must not
        // fail again on them.
        std::FILE* failed = file_.release();
        std::fclose(failed);
        raiseWriteError(hostError);
    }
}

void Printer::write(std::string_view bytes) {
    write(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void Printer::close() {
    if (!file_) return;
    std::FILE* file = file_.release();
    if (std::fclose(file) != 0) raiseWriteError(errno);
}

}  // namespace kv::pc
