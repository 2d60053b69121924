#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "shared/help/help_viewer.h"
#include "tests/fuzz/typing_front_end.h"

namespace {

namespace fs = std::filesystem;
using kv::fuzz::check;

// The folder the notes are written to, one for the whole run, gone when the run ends.
class NotesFolder {
public:
    NotesFolder()
        : path_(fs::temp_directory_path() / ("kv_help_fuzz_" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~NotesFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    NotesFolder(const NotesFolder&) = delete;
    NotesFolder& operator=(const NotesFolder&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const fs::path& notesFolder() {
    static const NotesFolder folder;
    return folder.path();
}

// Pages, skips sections, restarts and reads to the end: every way through the notes.
constexpr const char* kKeys = " SS RS S\r ";

kv::pc::MachineConfig config(kv::pc::ScreenMode mode) {
    kv::pc::MachineConfig config;
    config.mode = mode;
    config.directory = notesFolder();
    return config;
}

void read(kv::fuzz::TypingMachine& typing, const kv::HelpStyle& style) {
    kv::pc::Machine& machine = typing.restarted();
    try {
        check(kv::showHelpNotes(machine, "", "NOTES", style));
    } catch (const kv::pc::RunEnded&) {
    }
}

}  // namespace

// Any bytes are help notes the viewer shows, never crashing on a line however long or
// whatever it holds.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ofstream(notesFolder() / "NOTES.KVH", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    kv::HelpStyle paging;
    paging.linesBeforePause = 3;
    paging.linesAfterPause = 1;
    static kv::fuzz::TypingMachine cga(config(kv::pc::ScreenMode::kCga320), kKeys);
    static kv::fuzz::TypingMachine ega(config(kv::pc::ScreenMode::kEga640), kKeys);
    read(cga, paging);
    read(ega, kv::HelpStyle{});
    return 0;
}
