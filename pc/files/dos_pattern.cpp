#include <utility>

#include "pc/files/dos_file_system.h"
#include "pc/files/dos_names.h"

namespace kv::pc {
namespace {

// Name and extension, split at the last dot; a name without a dot has no extension.
std::pair<std::string_view, std::string_view> splitExtension(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {name, {}};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

bool matchesPart(std::string_view text, std::string_view pattern) {
    std::size_t at = 0;
    for (const char wanted : pattern) {
        if (wanted == '*') return true;
        if (wanted == '?') {
            // "?" also matches nothing once the part has ended, as in "FONT?.KVF" for "FONT".
            if (at < text.size()) ++at;
            continue;
        }
        if (at == text.size() || foldDos(text[at]) != foldDos(wanted)) return false;
        ++at;
    }
    return at == text.size();
}

}  // namespace

bool matchesDosPattern(std::string_view name, std::string_view pattern) {
    const auto [base, extension] = splitExtension(name);
    const auto [basePattern, extensionPattern] = splitExtension(pattern);
    return matchesPart(base, basePattern) && matchesPart(extension, extensionPattern);
}

}  // namespace kv::pc
