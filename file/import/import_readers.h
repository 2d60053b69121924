#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "file/import/import_choices.h"
#include "file/import/import_result.h"

namespace kv::import {

// The lines of a text file however it ends them (CR LF, LF or CR alone), without their line
// ends; the DOS end-of-file mark (code 26) ends the text.
std::vector<std::string_view> sourceLines(std::string_view bytes);

// Reads a CSV file (RFC 4180: fields in double quotes may hold separators, line breaks and
// doubled quotes).  The separator is the comma, or the semicolon when the first line holds
// more semicolons than commas; with a semicolon a decimal comma is read as a point.  A first
// line with a field that is no number is the header: its fields title the series.  Each other
// column becomes a series (12 at most), except a column of texts, whose first one gives the
// point labels, and a first column of dates ("1990-01", "1990-01-31", "1990/01"), which gives
// the start and, from the step between its first two dates, the data type.  Empty fields are 0.
ImportResult readCsv(std::string_view bytes);

// Reads a dBASE II or dBASE III file (".DBF"): the numeric fields (types N and F) become
// series in the order of the fields, titled with their field names, and the first character
// field gives the point labels.  The records are found through the header's own header
// length and record length; a header whose length field is damaged is read up to its CR and
// the 0 byte some writers put after it.  Deleted records ("*") are passed over, and the
// reading stops after `records` records, at the end mark (code 26) or at the end of the file.
ImportResult readDbase(std::string_view bytes, int records = kAllRecords);

// The heading lines a text file brings: its first 20 lines, each ended by CR, to be appended
// to the graph heading.
inline constexpr int kHeadingLines = 20;
std::string readHeadingText(std::string_view bytes);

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

// A record of a SYLK file as the reading met it, for the screen to follow the reading: every
// record after "ID" up to the one the reading stops at, each marked when its value was stored.
struct SylkRecordRead {
    std::string_view record;
    bool stored = false;
};
std::vector<SylkRecordRead> sylkRecordsRead(std::string_view bytes, const SylkRequest& request);

// Reads a Lotus print file (".PRN") or a plain ASCII file: numbers and texts line by line.
// Empty lines and lines with an "@" are passed over.  A line that starts with "!" and a letter
// is a directive: "!H" adds its text to the heading, "!Y" and "!X" set the Y- and X-axis
// titles, "!L" makes the rest of the line a text.  Elsewhere a number starts with a digit,
// "-" or "." and runs on through digits, ".", "-", "E" (and a sign after E); other characters
// up to "9" (commas, blanks, quotes) separate numbers, and one above "9" starts a text, which
// runs up to a blank followed by a number.
//
// Down a column (kColumn) each line with numbers is one point, its numbers going to series 0,
// 1, ... (12 at most), and the texts of the lines become the point labels in turn.  Along a row
// (kRow) each line with numbers is one series (12 at most), its text the title.  Series shorter
// than the longest are filled with zeros, since all memories share one X axis.
ImportResult readTextLines(std::string_view bytes, Orientation orientation);

}  // namespace kv::import
