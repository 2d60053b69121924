/*
 * Turns the shared state into one text record and back. Both directions go through itemFields,
 * which lists pointers to the fields in file order; the type of each pointer decides how the item
 * is written and what is accepted for it. Writing works on a copy of the state and hands the
 * finished text to the file save. Reading loads the bytes, splits them and stores item by item
 * straight into the caller's state, so items taken before a refused one stay taken.
 */
#include "shared/settings_file.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"
#include "shared/item_record.h"
#include "shared/text_value.h"

namespace kv {

namespace {

// A whole number kept in a setting text as decimal text (the X-axis title row and column).
struct WholeNumberText {
    std::string* text;
};

using ItemField = std::variant<int*, Single*, std::string*, WholeNumberText>;

// The 30 items in file order.  `switchCode` and `macroName` are passed apart because the
// file's item 1 and item 20 are not simply the block's fields.
std::array<ItemField, kSettingsItems> itemFields(SharedState& s, int& switchCode,
                                                 std::string& macroName) {
    auto& texts = s.settingTexts;
    // Writing and reading share this order, so moving an entry changes what existing files mean. A
    // list shorter than kSettingsItems still compiles and ends in null int pointers.
    return {{
        &switchCode,
        &s.monochromeDisplay,
        &s.screenMaxX,
        &s.textColumns,
        &s.maxColour,
        &s.dataDrive,
        &s.palette320,
        &s.colourSelect320,
        &s.infoLevel,
        &s.cgaColour640,
        &s.mouseInUse,
        &s.fillColour,
        &s.drawing.mouseFlag1,
        &s.drawing.mouseFlag2,
        &s.pictureProgram,
        &s.drawing.increment,
        &s.drawing.cursorColour,
        &s.macroPlaying,
        &s.fontNumber,
        &macroName,
        &texts[text_setting::kHeading],
        &s.pictureFileName,
        &s.dataFileName,
        &s.drawing.fillPatternLetter,
        &s.egaBackground,
        &s.egaForeground,
        WholeNumberText{&texts[text_setting::kXTitleRow]},
        WholeNumberText{&texts[text_setting::kXTitleColumn]},
        &s.bank.labels[label::kXAxisTitle],
        &texts[text_setting::kDrawingText],
    }};
}

// Integers of the suite are 16-bit; a value outside that range is damage, not a setting.
std::optional<int> wholeNumber(const RecordItem& item) {
    if (item.quoted) return std::nullopt;
    const std::optional<double> value = exactNumber(item.text);
    // The range is tested before the cast, so 40000 is refused and not wrapped.
    if (!value || *value < std::numeric_limits<std::int16_t>::min() ||
        *value > std::numeric_limits<std::int16_t>::max()) {
        return std::nullopt;
    }
    // A fraction is rounded, in the default rounding mode with halves to even: 2.5 gives 2.
    return static_cast<int>(std::nearbyint(*value));
}

std::optional<Single> realNumber(const RecordItem& item) {
    if (item.quoted) return std::nullopt;
    const std::optional<double> value = exactNumber(item.text);
    // Narrowing a double beyond the range of Single is undefined, so the size is tested first.
    if (!value || std::abs(*value) > std::numeric_limits<Single>::max()) return std::nullopt;
    return static_cast<Single>(*value);
}

// Takes one item into its field; false when it does not fit.
bool take(const RecordItem& item, const ItemField& field) {
    struct Taker {
        const RecordItem& item;
        bool operator()(int* target) const {
            const std::optional<int> value = wholeNumber(item);
            if (value) *target = *value;
            return value.has_value();
        }
        bool operator()(Single* target) const {
            const std::optional<Single> value = realNumber(item);
            if (value) *target = *value;
            return value.has_value();
        }
        bool operator()(std::string* target) const {
            *target = item.text;
            return true;
        }
        bool operator()(WholeNumberText target) const {
            const std::optional<int> value = wholeNumber(item);
            if (value) *target.text = std::to_string(*value);
            return value.has_value();
        }
    };
    // The pointer type picks the overload, so a new type in ItemField needs one here and in
    // Writer.
    return std::visit(Taker{item}, field);
}

std::string written(const ItemField& field) {
    struct Writer {
        std::string operator()(int* value) const { return std::to_string(*value); }
        std::string operator()(Single* value) const { return numberText(*value); }
        std::string operator()(std::string* value) const { return quotedItem(*value); }
        std::string operator()(WholeNumberText value) const {
            // Written without quotes although the field is a string, because wholeNumber refuses a
            // quoted item when the file is read back.
            return std::to_string(static_cast<int>(std::nearbyint(valueOfText(*value.text))));
        }
    };
    return std::visit(Writer{}, field);
}

}  // namespace

std::string settingsFileText(const SharedState& state) {
    // The copy gives itemFields fields it may point at without const, and keeps the EGA values
    // below out of the caller's state.
    SharedState record = state;
    int switchCode = switch_code::kBare;
    std::string macroName = state.settingTexts[text_setting::kLastMacroName];
    if (record.egaAdapter == 1) {
        record.screenMaxX = 639;
        record.textColumns = 80;
    }
    std::string text;
    for (const ItemField& field : itemFields(record, switchCode, macroName)) {
        if (!text.empty()) text += ',';
        text += written(field);
    }
    return text + "\r\n";
}

SettingsRead takeSettings(std::string_view record, SharedState& state) {
    SettingsRead result;
    result.found = true;
    // Item 1 lands here and is dropped, yet it counts in itemsTaken, so complete() also needs it
    // to be a whole number.
    int fileSwitchCode = 0;
    const std::vector<RecordItem> items = splitRecord(record);
    const auto fields = itemFields(state, fileSwitchCode, result.macroName);
    // The shorter list ends the loop: 12 items leave fields 13 to 30 alone, and items past the
    // 30th are ignored. A refused item does not stop those after it.
    for (std::size_t i = 0; i < fields.size() && i < items.size(); ++i) {
        if (take(items[i], fields[i])) ++result.itemsTaken;
    }
    return result;
}

SettingsRead readSettingsFile(const pc::DosFileSystem& files, SharedState& state) {
    std::string bytes;
    try {
        bytes = pc::readFileBytes(files.resolve(kSettingsFileName));
    } catch (const pc::DosError& error) {
        // Anything but a missing file is one that is there and could not be read.
        if (error.number() == pc::err::kFileNotFound) return {};
        return {true, 0, {}};
    }
    // Reached only after the whole file is read, so a failed read leaves `state` untouched.
    return takeSettings(bytes, state);
}

void writeSettingsFile(const pc::DosFileSystem& files, const SharedState& state) {
    pc::saveFile(files.resolve(kSettingsFileName), settingsFileText(state));
}

}  // namespace kv
