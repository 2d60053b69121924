/*
 * Turns a key script, UTF-8 text with special events named in braces, into a list of key, mouse
 * and screenshot events. The reader walks the text once, handing braced names to the name lookup
 * and other characters to the code page 437 lookup. It tracks line and column as it goes, so the
 * first thing it cannot read is reported by position. Loading from a file adds the file name to
 * that message. A script yields either its events or an error, not a part of its events.
 */
#include "frontend/common/key_script.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#include "pc/text/text_screen.h"

namespace kv {

namespace {

using pc::Key;

// A name matched exactly, upper and lower case included, and the event it stands for.
struct FixedName {
    std::string_view name;
    ScriptEvent event;
};

const std::array<FixedName, 22>& fixedNames() {
    // Built on the first call and shared by later ones.
    static const std::array<FixedName, 22> names{{
        {"Enter", Key::character(pc::kEnter)},
        {"Esc", Key::character(pc::kEsc)},
        {"Tab", Key::character(pc::kTab)},
        {"S-Tab", Key::extended(pc::scan::kShiftTab)},
        {"Bksp", Key::character(pc::kBackspace)},
        {"Space", Key::character(' ')},
        {"Up", Key::extended(pc::scan::kUp)},
        {"Down", Key::extended(pc::scan::kDown)},
        {"Left", Key::extended(pc::scan::kLeft)},
        {"Right", Key::extended(pc::scan::kRight)},
        {"Home", Key::extended(pc::scan::kHome)},
        {"End", Key::extended(pc::scan::kEnd)},
        {"PgUp", Key::extended(pc::scan::kPgUp)},
        {"PgDn", Key::extended(pc::scan::kPgDn)},
        {"Ins", Key::extended(pc::scan::kIns)},
        {"Del", Key::extended(pc::scan::kDel)},
        {"Ctrl+Home", Key::extended(pc::scan::kCtrlHome)},
        {"Ctrl+End", Key::extended(pc::scan::kCtrlEnd)},
        {"Ctrl+Left", Key::extended(pc::scan::kCtrlLeft)},
        {"Ctrl+Right", Key::extended(pc::scan::kCtrlRight)},
        {"Click", MouseClick{0}},
        {"RClick", MouseClick{1}},
    }};
    return names;
}

bool isUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number of pixels; blanks around it are allowed ("{Mouse 10, 20}").
std::optional<int> wholeNumber(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "10a" is refused, as are negative numbers and values too
    // large for an int.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// "X,Y" in screen pixels.
std::optional<MouseMove> mousePosition(std::string_view text) {
    // The split is at the first comma, so "10,20,30" fails because "20,30" is not a number.
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const std::optional<int> x = wholeNumber(text.substr(0, comma));
    const std::optional<int> y = wholeNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return MouseMove{*x, *y};
}

// Tries the names that follow a pattern and gives nothing when none fits, leaving the wording of
// the error to `whatIsWrongWith`.
std::optional<ScriptEvent> patternedName(std::string_view name) {
    constexpr std::string_view kAlt = "Alt+", kCtrl = "Ctrl+", kMouse = "Mouse ", kShot = "Shot ";
    for (int number = 1; number <= 10; ++number) {
        if (name == "F" + std::to_string(number)) {
            // Relies on the scan codes of F1 to F10 being consecutive: F10 is `kF1` + 9.
            return Key::extended(static_cast<std::uint8_t>(pc::scan::kF1 + number - 1));
        }
    }
    // The length test allows exactly one character after the plus sign, so "Alt+AB" is not taken
    // for Alt+A.
    if (name.size() == kAlt.size() + 1 && name.starts_with(kAlt)) {
        const char c = name.back();
        if (isUpperLetter(c)) return Key::extended(pc::scan::altLetter(c));
        if (isDigit(c)) return Key::extended(pc::scan::altDigit(c));
    }
    if (name.size() == kCtrl.size() + 1 && name.starts_with(kCtrl) && isUpperLetter(name.back())) {
        // Ctrl with a letter types the control character of that letter: Ctrl+A is 1.
        return Key::character(static_cast<std::uint8_t>(name.back() - 'A' + 1));
    }
    if (name.starts_with(kMouse)) {
        // A malformed position is not an error here; it falls through to the empty result at the
        // end.
        if (const std::optional<MouseMove> move = mousePosition(name.substr(kMouse.size()))) {
            return *move;
        }
    }
    if (name.starts_with(kShot) && name.size() > kShot.size()) {
        // Everything after the blank is the path, further blanks included.
        return Screenshot{std::filesystem::path(std::string(name.substr(kShot.size())))};
    }
    return std::nullopt;
}

std::optional<ScriptEvent> namedEvent(std::string_view name) {
    for (const FixedName& fixed : fixedNames()) {
        if (fixed.name == name) return fixed.event;
    }
    return patternedName(name);
}

std::string whatIsWrongWith(std::string_view name) {
    const std::string braced = "{" + std::string(name) + "}";
    // Tested without the trailing blank, so a bare {Mouse} also gets the hint about its form.
    if (name.starts_with("Mouse")) return "bad mouse position " + braced + " (use {Mouse X,Y})";
    if (name.starts_with("Shot")) return "screenshot without a file name " + braced;
    return "unknown name " + braced;
}

// The code page 437 code of a character above 127, given as its UTF-8 bytes.
std::optional<std::uint8_t> cp437Code(std::string_view utf8) {
    // Built once by converting the codes 128 to 255 to UTF-8, so the lookup agrees with the
    // screen's own conversion. The transparent comparison lets a string_view be looked up without
    // making a string.
    static const std::map<std::string, std::uint8_t, std::less<>> codes = [] {
        std::map<std::string, std::uint8_t, std::less<>> table;
        for (int code = 128; code < 256; ++code) {
            table.emplace(pc::cp437ToUtf8(std::string(1, static_cast<char>(code))),
                          static_cast<std::uint8_t>(code));
        }
        return table;
    }();
    const auto found = codes.find(utf8);
    if (found == codes.end()) return std::nullopt;
    return found->second;
}

// How many bytes the UTF-8 sequence starting with `lead` takes, 0 for a byte that cannot
// start one.
std::size_t sequenceLength(unsigned char lead) {
    // The high bits of the lead byte give the length: 0xC3 starts two bytes, while 0x80 is a
    // continuation byte and gives 0.
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Reads one script from start to end. It holds only a view, so the script text must outlive the
// reader.
class ScriptReader {
public:
    explicit ScriptReader(std::string_view script) : script_(script) {}

    ParsedKeyScript read() {
        while (offset_ < script_.size() && parsed_.ok()) readOne();
        // The result is moved out, so a reader serves for one call.
        return std::move(parsed_);
    }

private:
    void readOne() {
        const char c = script_[offset_];
        if (c == '\n' || c == '\r') {
            // A line break gives no event, so a script can be laid out over several lines.
            skip(1);
        } else if (c == '{' && script_.substr(offset_).starts_with("{{")) {
            // The doubled brace has to be tested before the single one, or "{{" would be read as
            // the start of a name.
            parsed_.events.push_back(Key::character('{'));
            skip(2);
        } else if (c == '{') {
            readName();
        } else {
            readCharacter();
        }
    }

    void readName() {
        // A name ends on its own line, so a forgotten brace is reported where it was opened.
        const std::size_t close = script_.find_first_of("}\r\n", offset_ + 1);
        // The search stops at a line end as well as at a brace, so finding anything but '}' means
        // the name was not closed on its line.
        if (close == std::string_view::npos || script_[close] != '}') {
            return fail("unclosed brace");
        }
        const std::string_view name = script_.substr(offset_ + 1, close - offset_ - 1);
        const std::optional<ScriptEvent> event = namedEvent(name);
        // Fails before skipping, so the reported column is that of the opening brace.
        if (!event) return fail(whatIsWrongWith(name));
        parsed_.events.push_back(*event);
        // Skips both braces with the name: "{Up}" at offset 0 closes at 3, so 4 bytes are passed.
        skip(close + 1 - offset_);
    }

    void readCharacter() {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(script_[offset_]));
        if (length == 1) {
            // A single-byte character keeps its own value as the key code; a lone '}' comes
            // through here as itself.
            parsed_.events.push_back(Key::character(static_cast<std::uint8_t>(script_[offset_])));
            return skip(1);
        }
        const std::string_view sequence = script_.substr(offset_, length);
        // The length is tested first because begin() + 1 needs at least one byte. A sequence cut
        // off by the end of the script comes out shorter than `length` and is refused.
        const bool whole = length > 0 && sequence.size() == length &&
                           std::all_of(sequence.begin() + 1, sequence.end(), isContinuation);
        if (!whole) return fail("not UTF-8 text");
        const std::optional<std::uint8_t> code = cp437Code(sequence);
        if (!code) return fail("character " + std::string(sequence) + " has no code page 437 code");
        // For example, é arrives as the two bytes C3 A9 and becomes the single code 130.
        parsed_.events.push_back(Key::character(*code));
        skip(length);
    }

    // Moves past `bytes` bytes, keeping the line and column of the next character.
    void skip(std::size_t bytes) {
        // Columns count characters, not bytes: continuation bytes add nothing, so é moves the
        // column by one. A carriage return adds nothing either.
        for (const char c : script_.substr(offset_, bytes)) {
            if (c == '\n') {
                ++line_;
                column_ = 1;
            } else if (c != '\r' && !isContinuation(c)) {
                ++column_;
            }
        }
        offset_ += bytes;
    }

    void fail(std::string message) {
        parsed_.error = std::move(message);
        parsed_.line = line_;
        parsed_.column = column_;
        // The events read so far are dropped, so a faulty script is not half played.
        parsed_.events.clear();
    }

    std::string_view script_;
    std::size_t offset_ = 0;
    int line_ = 1;
    int column_ = 1;
    ParsedKeyScript parsed_;
};

}  // namespace

ParsedKeyScript parseKeyScript(std::string_view script) { return ScriptReader(script).read(); }

LoadedKeyScript loadKeyScript(const std::filesystem::path& file) {
    std::error_code error;
    // Binary mode hands the bytes to the parser unchanged.
    std::ifstream in(file, std::ios::binary);
    // Checking for a regular file turns away directories, which some platforms let a stream open.
    // Passing `error` makes the check report failure without throwing.
    if (!std::filesystem::is_regular_file(file, error) || !in)
        return {{}, file.string() + ": cannot read the key script"};
    std::ostringstream text;
    text << in.rdbuf();
    ParsedKeyScript parsed = parseKeyScript(text.str());
    if (!parsed.ok()) {
        // The message has the form file:line:column: reason, such as "keys.txt:3:7: unknown name
        // {Foo}".
        return {{},
                file.string() + ":" + std::to_string(parsed.line) + ":" +
                    std::to_string(parsed.column) + ": " + parsed.error};
    }
    return {std::move(parsed.events), {}};
}

}  // namespace kv
