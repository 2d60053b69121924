/*
 * Formats a number and a place into the exception's message, such as "error 53 at open", and
 * throws it.
 */
#include "pc/core/dos_error.h"

namespace kv::pc {

DosError::DosError(int number, std::string place)
    : std::runtime_error("error " + std::to_string(number) + " at " + place),
      number_(number),
      place_(std::move(place)) {}

void raise(int number, std::string_view place) { throw DosError(number, std::string(place)); }

}  // namespace kv::pc
