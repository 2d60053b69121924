// The user's side of a file-name prompt: the line editor, and the file selector behind an
// arrow key.
#include "shared/files/file_selector.h"
#include "shared/input/program_input.h"
#include "shared/pictures/picture_copy.h"

namespace kv {

namespace {

constexpr std::size_t kMaxNameLength = 64;

}  // namespace

std::optional<std::string> ProgramInput::userFileName(const FileNamePrompt& prompt) {
    std::string typed;
    for (;;) {
        const pc::EditedLine edited = machine_.editLine({typed, kMaxNameLength, true});
        typed = edited.text;
        if (!edited.endedByArrow) return typed;
        // The listing is drawn over the screen the prompt stands on, which comes back after.
        const PictureCopy picture(machine_.display);
        const FileSelection selection = selectFile(*this, {typed, prompt.extension, prompt.drive});
        picture.restore(machine_.display);
        if (selection.kind == FileSelection::Kind::kFile) return selection.field;
        if (selection.kind == FileSelection::Kind::kMemory && prompt.memoryNames) return typed;
        showFileNamePrompt(prompt, typed);
    }
}

}  // namespace kv
