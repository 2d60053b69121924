#include "suite/shipped/shipped_files.h"

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"

namespace kv {

void installShippedFiles(const pc::DosFileSystem& files) {
    for (const ShippedFile& file : shippedFiles()) {
        try {
            if (files.exists(file.name)) continue;
            pc::saveFile(files.resolve(file.name), file.bytes);
        } catch (const pc::DosError&) {
            // Left for the program that reads it to report.
        }
    }
}

}  // namespace kv
