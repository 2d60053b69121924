/*
 * Moves display memory to and from disk as an encoded memory image; a save encodes all its bytes
 * before pc::saveFile is called.
 */
#include "shared/pictures/picture_file.h"

#include <algorithm>
#include <vector>

#include "pc/files/text_files.h"

namespace kv {

std::string takeMemoryImage(const pc::Display& display, std::uint16_t length) {
    std::vector<std::uint8_t> bytes(length);
    display.readBytes(0, bytes);
    return encodeMemoryImage(display.segment(), bytes);
}

void savePictureFile(const pc::DosFileSystem& files, std::string_view dosName,
                     const pc::Display& display, std::uint16_t length) {
    pc::saveFile(files.resolve(dosName), takeMemoryImage(display, length));
}

void loadPictureFile(const pc::DosFileSystem& files, std::string_view dosName,
                     pc::Display& display) {
    pc::InputFile file = pc::InputFile::open(files.resolve(dosName), memory_image::kLongestFile);
    const std::string bytes = file.readBytes(memory_image::kLongestFile);
    // Zero means success; any other value is the error number to raise, after putMemoryImage has
    // already changed the display.
    if (const int error = putMemoryImage(display, bytes)) {
        pc::raise(error, "picture " + std::string(dosName));
    }
}

}  // namespace kv
