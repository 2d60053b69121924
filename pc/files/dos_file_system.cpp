#include "pc/files/dos_file_system.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

#include "pc/core/dos_error.h"
#include "pc/files/dos_names.h"
#include "pc/files/host_error.h"

namespace fs = std::filesystem;

namespace kv::pc {
namespace {

// The host entry of `folder` that a DOS component names: the exact spelling when it exists,
// else the first case-insensitive match in byte order, else nothing.
std::optional<std::string> findEntry(const fs::path& folder, std::string_view component) {
    std::optional<std::string> found;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::string name = it->path().filename().string();
        if (name == component) return name;
        if (sameDosName(name, component) && (!found || name < *found)) found = std::move(name);
    }
    return found;
}

// A single trailing dot said "no extension" to DOS: "README." is the file "README".
std::optional<std::string> withoutTrailingDot(std::string_view leaf) {
    if (leaf.size() < 2 || leaf.back() != '.' || leaf.find('.') != leaf.size() - 1) return {};
    return std::string(leaf.substr(0, leaf.size() - 1));
}

// The folder that `folders` name below a drive's folder.  ".." is taken off the name itself,
// never handed to the host, so that it cannot climb out of the drive's folder, not even
// through a link inside it; a name that would go above the drive's folder is refused.
fs::path followFolders(fs::path path, const std::vector<std::string>& folders) {
    std::size_t depth = 0;
    for (const std::string& folder : folders) {
        if (folder == ".") continue;
        if (folder == "..") {
            if (depth == 0) raise(err::kBadFileName, "file name " + folder);
            path = path.parent_path();
            --depth;
            continue;
        }
        path /= findEntry(path, folder).value_or(folder);
        ++depth;
    }
    return path;
}

fs::path matchLeaf(const fs::path& folder, const std::string& leaf) {
    if (auto found = findEntry(folder, leaf)) return folder / *found;
    const std::string bare = withoutTrailingDot(leaf).value_or(leaf);
    return folder / findEntry(folder, bare).value_or(bare);
}

bool entryExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

DosFileSystem::DosFileSystem(fs::path currentDirectory, std::map<char, fs::path> drives)
    : current_(std::move(currentDirectory)) {
    for (auto& [letter, folder] : drives) drives_[foldDos(letter)] = std::move(folder);
}

fs::path DosFileSystem::driveFolder(char drive) const {
    const auto mapped = drives_.find(foldDos(drive));
    return mapped == drives_.end() ? current_ : mapped->second;
}

fs::path DosFileSystem::resolve(std::string_view dosName) const {
    const DosName name = parseDosName(dosName);
    const fs::path folder = followFolders(driveFolder(name.drive), name.folders);
    return name.leaf.empty() ? folder : matchLeaf(folder, name.leaf);
}

std::string DosFileSystem::dosSpelling(std::string_view name) const {
    std::string upper = dosNameOf(name);
    try {
        if (upper != name && exists(name) && resolve(name) != resolve(upper))
            return std::string(name);
    } catch (const DosError&) {
        // No file name at all: opening it reports that, whatever its case.
    }
    return upper;
}

bool DosFileSystem::exists(std::string_view dosName) const {
    std::error_code ignored;
    return fs::is_regular_file(resolve(dosName), ignored);
}

fs::path DosFileSystem::resolveShipped(std::string_view dosName) const {
    const fs::path named = resolve(dosName);
    std::error_code ignored;
    if (shipped_.empty() || fs::is_regular_file(named, ignored)) return named;
    const DosName name = parseDosName(dosName);
    if (name.leaf.empty()) return named;
    // The shipped files are kept by kind in folders of their own (help/, fonts/, ...).
    std::vector<fs::path> folders{shipped_};
    for (fs::directory_iterator it(shipped_, ignored), end; !ignored && it != end;
         it.increment(ignored)) {
        if (it->is_directory(ignored)) folders.push_back(it->path());
    }
    std::sort(folders.begin() + 1, folders.end());
    for (const fs::path& folder : folders) {
        const fs::path copy = matchLeaf(folder, name.leaf);
        if (fs::is_regular_file(copy, ignored)) return copy;
    }
    return named;
}

bool DosFileSystem::existsShipped(std::string_view dosName) const {
    std::error_code ignored;
    return fs::is_regular_file(resolveShipped(dosName), ignored);
}

std::vector<DirectoryEntry> DosFileSystem::list(std::string_view pattern) const {
    const DosName name = parseDosName(pattern);
    const fs::path folder = followFolders(driveFolder(name.drive), name.folders);
    const std::string wanted = name.leaf.empty() ? "*.*" : name.leaf;

    std::vector<DirectoryEntry> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string hostName = it->path().filename().string();
        std::error_code ignored;
        if (!it->is_regular_file(ignored) || hasControlCharacter(hostName)) continue;
        if (!matchesDosPattern(hostName, wanted)) continue;
        entries.push_back({dosNameOf(hostName), it->path(), it->file_size(ignored)});
    }
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return std::tie(a.name, a.hostPath) < std::tie(b.name, b.hostPath);
    });
    return entries;
}

void DosFileSystem::rename(std::string_view from, std::string_view to) const {
    const fs::path source = resolve(from);
    const fs::path target = resolve(to);
    if (!entryExists(source)) raise(err::kFileNotFound, errorPlace("rename", source));
    if (entryExists(target)) raise(err::kFileAlreadyExists, errorPlace("rename", target));
    if (std::rename(source.c_str(), target.c_str()) != 0) raiseHostError(errno, target, "rename");
}

void DosFileSystem::remove(std::string_view dosName) const {
    const fs::path path = resolve(dosName);
    std::error_code ignored;
    if (!entryExists(path) || fs::is_directory(fs::symlink_status(path, ignored))) {
        raise(err::kFileNotFound, errorPlace("remove", path));
    }
    if (std::remove(path.c_str()) != 0) raiseHostError(errno, path, "remove");
}

}  // namespace kv::pc
