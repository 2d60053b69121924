/*
 * Runs programs in a loop, so that one program never nests inside another. chain throws a
 * ProgramSwitch, which unwinds the running program back to run, where the next one starts. Names
 * go through programName both when added and when looked up, so the two spellings meet.
 */
#include "shared/program/program_host.h"

#include "pc/core/dos_error.h"

namespace kv {

namespace {

// The program name a caller means: "C:\KV\kvdraw.exe" is KVDRAW.
std::string programName(std::string_view name) {
    const std::size_t cut = name.find_last_of(":\\/");
    if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
    std::string upper;
    for (const char c : name)
        upper.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    // Upper-casing comes first, so ".exe" is cut off as well.
    if (upper.ends_with(".EXE")) upper.resize(upper.size() - 4);
    return upper;
}

}  // namespace

void ProgramRegistry::add(std::string name, ProgramEntry entry) {
    // Adding a name again replaces its earlier entry.
    programs_.insert_or_assign(programName(name), std::move(entry));
}

// The pointer leads into the map and holds as long as that entry stays there; null means an
// unknown name.
const ProgramEntry* ProgramRegistry::find(std::string_view name) const {
    const auto found = programs_.find(programName(name));
    return found == programs_.end() ? nullptr : &found->second;
}

void ProgramHost::chain(std::string_view name) {
    // Checked before the throw, while the calling program can still handle the error.
    if (registry_.find(name) == nullptr) pc::raise(pc::err::kFileNotFound, "chain");
    throw ProgramSwitch{programName(name)};
}

void ProgramHost::run(std::string_view first, pc::Machine& machine, SharedState& state) {
    std::string next = programName(first);
    for (;;) {
        const ProgramEntry* entry = registry_.find(next);
        if (entry == nullptr) pc::raise(pc::err::kFileNotFound, "run");
        running_ = next;
        try {
            (*entry)(machine, state, *this);
            return;
        } catch (const ProgramSwitch& programSwitch) {
            next = programSwitch.next;
        }
    }
}

std::string programNotFoundMessage(std::string_view name) {
    return std::string(name) + " program not found. Press <Ent>";
}

}  // namespace kv
