/*
 * Renames or deletes one file chosen from the data drive. The extension is asked once, then the
 * file question repeats until the work succeeds or the question is abandoned. A missing file, or a
 * new name already taken, is reported and asked again; other DOS errors leave the loop for the
 * caller to handle.
 */
#include "file/file_utilities.h"

#include "file/file_messages.h"
#include "pc/core/dos_error.h"
#include "shared/program/tones.h"

namespace kv {

namespace {

namespace fm = file_message;

constexpr int kExtensionRow = 4;
constexpr int kNewNameRow = 6;

// The extension whose files the selector offers; Enter offers all.
std::string askExtension(FileSession& session) {
    session.machine.text.clear();
    const std::string typed = session.lineAt(kExtensionRow, session.message(fm::kRenameExtension));
    return typed.empty() ? "*" : upperCase(typed);
}

// "NAME.EXT" -> ".EXT"; nothing for a name without extension.
std::string extensionOf(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const std::size_t separator = name.find_last_of(":\\/");
    // A dot before the last separator belongs to a folder: in "B:\DATA.OLD\SALES" the dot is at 7
    // and the separator at 11, so there is no extension.
    if (dot == std::string_view::npos || (separator != std::string_view::npos && dot < separator))
        return {};
    return std::string(name.substr(dot));
}

// The folder part of a name ("B:", "B:\DATA\"), which the new name keeps.
std::string placeOf(std::string_view name) {
    const std::size_t separator = name.find_last_of(":\\/");
    // The separator itself is kept, so a new name can be joined on directly.
    return separator == std::string_view::npos ? std::string()
                                               : std::string(name.substr(0, separator + 1));
}

}  // namespace

void renameFile(FileSession& session) {
    const std::string extension = askExtension(session);
    for (;;) {
        const auto from = session.fileName(session.message(fm::kRenameFrom), extension);
        if (!from) return;
        const std::string typed = session.lineAt(kNewNameRow, session.message(fm::kRenameTo));
        // An empty new name goes back to the file question and renames nothing.
        if (typed.empty()) continue;
        // "B:SALES.DAT" renamed to "NEW" gives "B:NEW.DAT".
        const std::string to = placeOf(*from) + typed + extensionOf(*from);
        try {
            session.machine.files.rename(*from, to);
            sound(session.machine, tones::kAcknowledge);
            return;
        } catch (const pc::DosError& error) {
            // A missing file means the old name, an existing one the new name, so each report
            // shows the name at fault.
            if (error.number() == pc::err::kFileNotFound) {
                session.input.reportNotFound(*from);
            } else if (error.number() == pc::err::kFileAlreadyExists) {
                session.report(to + session.message(fm::kExists));
            } else {
                throw;
            }
        }
    }
}

void deleteFile(FileSession& session) {
    const std::string extension = askExtension(session);
    for (;;) {
        const auto name = session.fileName(session.message(fm::kKillFile), extension);
        if (!name) return;
        try {
            session.machine.files.remove(*name);
            sound(session.machine, tones::kAcknowledge);
            return;
        } catch (const pc::DosError& error) {
            // Only a missing file asks again, with the same extension offered.
            if (error.number() != pc::err::kFileNotFound) throw;
            session.input.reportNotFound(*name);
        }
    }
}

}  // namespace kv
