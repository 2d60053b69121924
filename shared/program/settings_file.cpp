#include "shared/program/settings_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <variant>

#include "pc/core/dos_error.h"
#include "pc/files/text_files.h"
#include "shared/values/item_record.h"
#include "shared/values/number_text.h"

namespace kv {

namespace {

constexpr int kLowest = std::numeric_limits<std::int16_t>::min();
constexpr int kHighest = std::numeric_limits<std::int16_t>::max();

// Every item has the values it may take: what lies outside them is damage, which must not
// reach the display (a colour number the adapter does not have) or a file name.
struct WholeItem {
    int* field;
    int low = kLowest, high = kHighest;
};
struct RealItem {
    Single* field;
    double low = -std::numeric_limits<Single>::max(), high = std::numeric_limits<Single>::max();
};
struct TextItem {
    std::string* field;
    bool (*fits)(std::string_view) = [](std::string_view) { return true; };
};
// A whole number kept in a setting text as decimal text (the X-axis title row and column).
struct WholeNumberText {
    std::string* text;
    int low, high;
};

using ItemField = std::variant<WholeItem, RealItem, TextItem, WholeNumberText>;

// A control character in a name would go into every file name made from it; a comma, which
// no file name holds, is what a text that swallowed its neighbours shows.
bool isName(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < ' ' || c == '\x7f' || c == ',';
    });
}
bool isFontNumber(std::string_view text) {
    return text.size() == 1 && text[0] >= '0' && text[0] <= '7';
}

constexpr int kHighestColour = 15;
// Far more than 30 items of texts a line long; what lies beyond is not a settings record.
constexpr std::size_t kMostSettingsBytes = 65536;
constexpr int kPortByte = 255;

// The 30 items in file order.  `switchCode` and `macroName` are passed apart because the
// file's item 1 and item 20 are not simply the block's fields.  The display items allow every
// screen the suite has; fitting them to this run's screen is the reader's part.
std::array<ItemField, kSettingsItems> itemFields(SharedState& s, int& switchCode,
                                                 std::string& macroName) {
    auto& texts = s.settingTexts;
    return {{
        WholeItem{&switchCode},
        RealItem{&s.monochromeDisplay, 0, 1},
        RealItem{&s.screenMaxX, 319, 639},
        WholeItem{&s.textColumns, 40, 80},
        RealItem{&s.maxColour, 0, kHighestColour},
        TextItem{&s.dataDrive, isName},
        RealItem{&s.palette320, 0, 1},
        WholeItem{&s.colourSelect320, 0, kPortByte},
        RealItem{&s.infoLevel, 0, 3},
        WholeItem{&s.cgaColour640, 0, kPortByte},
        WholeItem{&s.mouseInUse, 0, 1},
        WholeItem{&s.fillColour},
        WholeItem{&s.drawing.mouseFlag1},
        WholeItem{&s.drawing.mouseFlag2},
        WholeItem{&s.pictureProgram},
        WholeItem{&s.drawing.increment},
        RealItem{&s.drawing.cursorColour, 0, kHighestColour},
        RealItem{&s.macroPlaying, 0, 1},
        TextItem{&s.fontNumber, isFontNumber},
        TextItem{&macroName, isName},
        TextItem{&texts[text_setting::kHeading]},
        TextItem{&s.pictureFileName, isName},
        TextItem{&s.dataFileName, isName},
        TextItem{&s.drawing.fillPatternLetter},
        RealItem{&s.egaBackground, 0, kHighestColour},
        RealItem{&s.egaForeground, 0, kHighestColour},
        WholeNumberText{&texts[text_setting::kXTitleRow], 1, 25},
        WholeNumberText{&texts[text_setting::kXTitleColumn], 1, 80},
        TextItem{&s.bank.labels[label::kXAxisTitle]},
        TextItem{&texts[text_setting::kDrawingText]},
    }};
}

std::optional<double> numberIn(const RecordItem& item, double low, double high) {
    if (item.quoted) return std::nullopt;
    const std::optional<double> value = exactNumber(item.text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

std::optional<int> wholeNumber(const RecordItem& item, int low, int high) {
    const std::optional<double> value = numberIn(item, low, high);
    if (!value) return std::nullopt;
    return static_cast<int>(std::nearbyint(*value));
}

// Takes one item into its field; false when it does not fit.
bool take(const RecordItem& item, const ItemField& field) {
    struct Taker {
        const RecordItem& item;
        bool operator()(WholeItem target) const {
            const std::optional<int> value = wholeNumber(item, target.low, target.high);
            if (value) *target.field = *value;
            return value.has_value();
        }
        bool operator()(RealItem target) const {
            const std::optional<double> value = numberIn(item, target.low, target.high);
            if (value) *target.field = static_cast<Single>(*value);
            return value.has_value();
        }
        bool operator()(TextItem target) const {
            if (item.unclosed || !target.fits(item.text)) return false;
            *target.field = item.text;
            return true;
        }
        bool operator()(WholeNumberText target) const {
            const std::optional<int> value = wholeNumber(item, target.low, target.high);
            if (value) *target.text = std::to_string(*value);
            return value.has_value();
        }
    };
    return std::visit(Taker{item}, field);
}

std::string written(const ItemField& field) {
    struct Writer {
        std::string operator()(WholeItem item) const { return std::to_string(*item.field); }
        std::string operator()(RealItem item) const { return numberText(*item.field); }
        std::string operator()(TextItem item) const { return quotedItem(*item.field); }
        std::string operator()(WholeNumberText value) const {
            return std::to_string(static_cast<int>(std::nearbyint(valueOfText(*value.text))));
        }
    };
    return std::visit(Writer{}, field);
}

}  // namespace

std::string settingsFileText(const SharedState& state) {
    SharedState record = state;
    int switchCode = switch_code::kBare;
    std::string macroName = state.settingTexts[text_setting::kLastMacroName];
    if (isEga(record)) {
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
    int fileSwitchCode = 0;
    const std::vector<RecordItem> items = splitRecord(record);
    const auto fields = itemFields(state, fileSwitchCode, result.macroName);
    for (std::size_t i = 0; i < fields.size() && i < items.size(); ++i) {
        if (take(items[i], fields[i])) ++result.itemsTaken;
    }
    return result;
}

SettingsRead readSettingsFile(const pc::DosFileSystem& files, SharedState& state) {
    // Only a regular file is a settings file: a folder or a device of that name is not read.
    if (!files.exists(kSettingsFileName)) return {};
    std::string record;
    try {
        pc::InputFile file = pc::InputFile::open(files.resolve(kSettingsFileName));
        if (!file.atEnd()) record = file.readBytes(kMostSettingsBytes);
    } catch (const pc::DosError&) {
        return {};
    }
    return takeSettings(record, state);
}

void writeSettingsFile(const pc::DosFileSystem& files, const SharedState& state) {
    pc::saveFile(files.resolve(kSettingsFileName), settingsFileText(state));
}

}  // namespace kv
