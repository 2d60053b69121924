#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace kv::pc {

// The run-time error numbers of the old platform, every one the suite raises or tells apart.
// Programs report them to the user by number, so the numbers themselves are part of the
// interface.
namespace err {
inline constexpr int kIllegalFunctionCall = 5;
inline constexpr int kOverflow = 6;
inline constexpr int kOutOfMemory = 7;
inline constexpr int kSubscriptOutOfRange = 9;
inline constexpr int kDivisionByZero = 11;
inline constexpr int kStringTooLong = 14;
inline constexpr int kDeviceTimeout = 24;
inline constexpr int kDeviceFault = 25;
inline constexpr int kOutOfPaper = 27;
inline constexpr int kBadFileNumber = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyExists = 58;
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;
inline constexpr int kBadFileName = 64;
inline constexpr int kDeviceUnavailable = 68;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kRenameAcrossDisks = 74;
inline constexpr int kPathFileAccessError = 75;
inline constexpr int kPathNotFound = 76;
}  // namespace err

// A numbered run-time error and the place that raised it: the only error the suite reports
// through an exception.  Each program's error handler (shared/program/error_handler.h)
// catches it at the top of its command loop; pc/core/README.md has the whole policy.
class DosError : public std::runtime_error {
public:
    DosError(int number, std::string place);

    int number() const { return number_; }
    const std::string& place() const { return place_; }

private:
    int number_;
    std::string place_;
};

[[noreturn]] void raise(int number, std::string_view place);

}  // namespace kv::pc
