/*
 * Feeds arbitrary bytes to the text-line import reader, once by rows and once by columns, and
 * hands each result to checkImport.
 */
#include <cstddef>
#include <cstdint>

#include "file/import/import_readers.h"
#include "import_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const auto orientation :
         {kv::import::Orientation::kRow, kv::import::Orientation::kColumn}) {
        checkImport(kv::import::readTextLines(bytes, orientation));
    }
    return 0;
}
