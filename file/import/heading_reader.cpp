/*
 * Joins the leading lines of a text, as sourceLines splits them, into one string with CR line
 * ends.
 */
#include "file/import/import_readers.h"

namespace kv::import {

std::string readHeadingText(std::string_view bytes) {
    std::string heading;
    int lines = 0;
    for (const std::string_view line : sourceLines(bytes)) {
        if (lines++ == kHeadingLines) break;
        heading += line;
        heading += '\r';
    }
    return heading;
}

}  // namespace kv::import
