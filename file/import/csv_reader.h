#pragma once

#include <string_view>

#include "file/import/import_result.h"

namespace kv::import {

// Reads a CSV file (RFC 4180: fields in double quotes may hold separators, line breaks and
// doubled quotes).  The separator is the comma, or the semicolon when the first line holds
// more semicolons than commas; with a semicolon a decimal comma is read as a point.  A first
// line with a field that is no number is the header: its fields title the series.  Each other
// column becomes a series (12 at most), except a column of texts, whose first one gives the
// point labels, and a first column of dates ("1990-01", "1990-01-31", "1990/01"), which gives
// the start and, from the step between its first two dates, the data type.  Empty fields are 0.
ImportResult readCsv(std::string_view bytes);

}  // namespace kv::import
