#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The one place where failures of the host system become the old error numbers.
namespace kv::pc {

// The error number for a host call on `path` that failed with `hostErrno`.  A missing name
// is 53 when its folder exists and 76 when the folder itself is missing.
int dosErrorFor(int hostErrno, const std::filesystem::path& path);

// Raises that error with the operation and the file's name as the place ("open SALES.KVD").
[[noreturn]] void raiseHostError(int hostErrno, const std::filesystem::path& path,
                                 std::string_view operation);

// The place text used by the file errors: the operation and the last component of the path.
std::string errorPlace(std::string_view operation, const std::filesystem::path& path);

}  // namespace kv::pc
