/*
 * Words a reader's refusal by choosing its table entry and putting the file name in front.
 */
#include "file/file_messages.h"

namespace kv {

std::string refusalMessage(const std::vector<std::string>& messages, std::string_view file,
                           import::Refusal refusal) {
    // The starting value covers a refusal outside the cases, so the table is always asked for a
    // valid entry number.
    int number = file_message::kNoValues;
    switch (refusal) {
        case import::Refusal::kNotSylk: number = file_message::kNotSylk; break;
        case import::Refusal::kNotDbase: number = file_message::kNotDbase; break;
        case import::Refusal::kNoValues: number = file_message::kNoValues; break;
        case import::Refusal::kUnclosedQuote: number = file_message::kUnclosedQuote; break;
    }
    return std::string(file) + tableEntry(messages, number);
}

}  // namespace kv
