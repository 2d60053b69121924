/*
 * Turns a heading or a named text file into lines to be written, consuming the setting text as it
 * does so, so that the same text is not written twice.
 */
#include "fontpr/text/handed_text.h"

#include "pc/files/text_files.h"

namespace kv {

namespace {

namespace ns = number_setting;

bool headingHandedOver(const SharedState& state) {
    return state.settingNumbers[ns::kHeadingInFont] == 1 &&
           state.settingNumbers[ns::kHeadingToFontProgram] == 0;
}

std::vector<std::string> headingLines(const std::string& heading) {
    std::vector<std::string> lines;
    for (std::size_t from = 0;;) {
        const std::size_t end = heading.find('\r', from);
        // When no return is left, the huge length makes substr take the rest. "A\rB" gives "A" and
        // "B", and a closing return gives an empty last line.
        lines.push_back(heading.substr(from, end - from));
        if (end == std::string::npos) return lines;
        from = end + 1;
    }
}

}  // namespace

std::optional<std::vector<std::string>> takeHandedText(const pc::DosFileSystem& files,
                                                       SharedState& state) {
    std::string& handed = state.settingTexts[text_setting::kFontHeading];
    if (handed.empty()) return std::nullopt;
    std::vector<std::string> lines;
    if (headingHandedOver(state)) {
        lines = headingLines(handed);
        state.settingNumbers[ns::kHeadingToFontProgram] = 1;
    } else {
        pc::InputFile file = pc::InputFile::open(files.resolve(handed));
        while (!file.atEnd()) lines.push_back(file.readLine());
    }
    // Cleared only after the lines are read, so an error while opening the file leaves its name in
    // place.
    handed.clear();
    return lines;
}

}  // namespace kv
