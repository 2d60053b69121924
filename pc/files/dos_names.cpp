/*
 * Splits DOS names into drive, folders and leaf, and holds the case folding and character rules
 * that go with them. Parsing works on the text alone and looks nothing up on the host. Comparison
 * and upper-casing share one folding function, so they agree on which letters are equal.
 */
#include "pc/files/dos_names.h"

#include <algorithm>
#include <utility>

#include "pc/core/dos_error.h"
#include "pc/files/dos_file_system.h"

namespace kv::pc {
namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Characters DOS never allowed in a name, besides blanks and control codes.
bool isForbidden(char c) {
    // The dot is not listed, because fitsDos83 checks its place and number itself.
    constexpr std::string_view kForbidden = "\"*+,/:;<=>?[\\]|";
    return c == ' ' || kForbidden.find(c) != std::string_view::npos;
}

bool fitsPart(std::string_view part, std::size_t longest) {
    return !part.empty() && part.size() <= longest;
}

}  // namespace

char foldDos(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string dosNameOf(std::string_view hostName) {
    std::string name(hostName);
    std::transform(name.begin(), name.end(), name.begin(), foldDos);
    return name;
}

bool hasControlCharacter(std::string_view name) {
    return std::any_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, a code-page byte of 0x80 or more would be negative and pass for a
        // control code without this cast.
        const auto code = static_cast<unsigned char>(c);
        return code < 0x20 || code == 0x7F;
    });
}

DosName parseDosName(std::string_view name) {
    if (name.empty() || hasControlCharacter(name)) raise(err::kBadFileName, "file name");
    DosName parsed;
    // Only a letter makes a drive; "1:X" keeps its colon and becomes the leaf.
    if (name.size() >= 2 && name[1] == ':' && isDriveLetter(name[0])) {
        parsed.drive = foldDos(name[0]);
        name.remove_prefix(2);
    }
    std::size_t start = 0;
    // An empty component adds nothing: "B:\DIR\\NAME" gives drive B, the one folder DIR and the
    // leaf NAME.
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (!isSeparator(name[i])) continue;
        if (i > start) parsed.folders.emplace_back(name.substr(start, i - start));
        start = i + 1;
    }
    parsed.leaf = std::string(name.substr(start));
    // "." and ".." name folders even at the end.
    if (parsed.leaf == "." || parsed.leaf == "..")
        parsed.folders.push_back(std::exchange(parsed.leaf, {}));
    return parsed;
}

bool sameDosName(std::string_view a, std::string_view b) {
    // Passing both ends makes names of different length unequal instead of reading past the
    // shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return foldDos(x) == foldDos(y); });
}

bool fitsDos83(std::string_view hostName) {
    if (hasControlCharacter(hostName)) return false;
    if (std::any_of(hostName.begin(), hostName.end(), isForbidden)) return false;
    // Splits at the first dot, so further dots land in the extension: "A.B.C" leaves "B.C", short
    // enough but refused for its dot. "README." fails on its empty extension.
    const std::size_t dot = hostName.find('.');
    if (dot == std::string_view::npos) return fitsPart(hostName, 8);
    const std::string_view extension = hostName.substr(dot + 1);
    return fitsPart(hostName.substr(0, dot), 8) && fitsPart(extension, 3) &&
           extension.find('.') == std::string_view::npos;
}

}  // namespace kv::pc
