#pragma once

#include <string>
#include <string_view>

#include "file/import/import_choices.h"
#include "file/import/import_result.h"

namespace kv::import {

// Where the series lies in the sheet.  Row and column are compared as the file writes them:
// an answer of "01" does not find the cells of row 1.
struct SylkRequest {
    Orientation orientation = Orientation::kColumn;
    std::string row = "1";     // the row of a row series, the first row of a column series
    std::string column = "1";  // the column of a column series, the first column of a row one
    int records = kSylkDefaultRecords;
};

// Reads one series from a SYLK file: the first record must be "ID".  Cell records
// "C;Y...;X...;K..." may give X and Y in either order or leave out the one that stays the
// same; "F" and "P" records and every other kind are passed over, and "E" ends the data.
// A row series takes the cells of the row from the first column on, a column series the cells
// of the column in the rows from the first row on, until `records` values are read.  A text
// cell met before any value becomes the series title; one met after values ends the data.
ImportResult readSylk(std::string_view bytes, const SylkRequest& request);

}  // namespace kv::import
