#include <cstddef>
#include <cstdint>
#include <string>

#include "pc/files/text_files.h"
#include "tests/fuzz/typing_front_end.h"
#include "texted/text_lines.h"

namespace {

using kv::TextLines;
using kv::fuzz::check;

// The text a file becomes in the editor, as it saves it.
std::string readAndSaved(const std::string& bytes) {
    kv::pc::InputFile input = kv::pc::InputFile::fromBytes(bytes);
    const std::vector<std::string> pieces = kv::piecesOfFile(input);
    check(pieces.size() <= TextLines::kMaxLines + 1);
    TextLines text;
    const int taken = text.assign(pieces);
    check(taken <= TextLines::kMaxLines && text.count() <= TextLines::kMaxLines);
    for (int number = 1; number <= text.count(); ++number) {
        check(text.line(number).size() == static_cast<std::size_t>(TextLines::kWidth));
    }
    // Inserting the same file into the middle of the text stays within the limit too.
    TextLines joined = text;
    joined.insertLines(1, pieces);
    check(joined.count() <= TextLines::kMaxLines);
    return kv::savedText(text);
}

}  // namespace

// Any bytes are a file the text editor reads, never crashing or growing past its 100 lines;
// what it saves reads back to the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string saved = readAndSaved(std::string(kv::fuzz::bytesOf(data, size)));
    check(readAndSaved(saved) == saved);
    return 0;
}
