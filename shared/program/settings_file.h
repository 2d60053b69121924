#pragma once

#include <string>
#include <string_view>

#include "pc/files/dos_file_system.h"
#include "shared/shared_state.h"

namespace kv {

// The settings file carries the user's settings from one use of the suite to the next.  It
// lives in the suite's current directory and holds one record of 30 items.
inline constexpr std::string_view kSettingsFileName = "TFR.KVZ";
inline constexpr int kSettingsItems = 30;

// What taking a settings file gave.
struct SettingsRead {
    bool found = false;     // there was a file to read
    int itemsTaken = 0;     // items present that fitted their field
    std::string macroName;  // item 20, the last macro name; the caller decides where it goes
    bool complete() const { return itemsTaken == kSettingsItems; }
};

// The record written for a state: the 30 items separated by commas and ended by CR LF, texts
// in double quotes and numbers in plain decimal.  The run ends with it, so `switchCode` is
// written as 0; on EGA the width and the columns are written as 639 and 80, whatever mode is
// in use.  A double quote inside a text is written twice, so the text reads back as written
// and the items after it stay in their places.
std::string settingsFileText(const SharedState& state);

// Takes the items of a settings record into their fields.  An item that is missing, or does
// not fit its field (text where a number belongs, a number out of its range such as a colour
// above 15, a name with a control character, an unclosed quote), leaves its field as it was, so a
// short or damaged file keeps the start-up values and the start goes on.  Item 1 is not taken: the
// block's own `switchCode` describes this run.  Item 20 goes into the result.
SettingsRead takeSettings(std::string_view record, SharedState& state);

// The same for the file in the current directory of `files`; a file that is missing, not a
// regular file or unreadable changes nothing and counts as not found.  The display items are
// taken as the file holds them: fitting them to this run's screen is the caller's part.
SettingsRead readSettingsFile(const pc::DosFileSystem& files, SharedState& state);

// Writes the file in the current directory through the safe save: the old file stays as it
// was when the write fails (which raises the failure's error number).
void writeSettingsFile(const pc::DosFileSystem& files, const SharedState& state);

}  // namespace kv
