/*
 * Feeds arbitrary bytes to the dBASE reader and has checkImport trap on a bad result.
 */
#include <cstddef>
#include <cstdint>

#include "file/import/import_readers.h"
#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkImport(kv::import::readDbase(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
