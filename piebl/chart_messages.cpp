/*
 * Looks up a message by number, giving empty text outside the table; a negative number converts to
 * a huge index and so is empty too.
 */
#include "piebl/chart_messages.h"

namespace kv {

std::string chartMessage(const std::vector<std::string>& messages, int number) {
    const auto index = static_cast<std::size_t>(number);
    return index < messages.size() ? messages[index] : std::string();
}

}  // namespace kv
