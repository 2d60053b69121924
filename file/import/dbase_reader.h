#pragma once

#include <string_view>

#include "file/import/import_choices.h"
#include "file/import/import_result.h"

namespace kv::import {

// Reads a dBASE II or dBASE III file (".DBF"): the numeric fields (types N and F) become
// series in the order of the fields, titled with their field names, and the first character
// field gives the point labels.  The records are found through the header's own header
// length and record length; a header whose length field is damaged is read up to its CR and
// the 0 byte some writers put after it.  Deleted records ("*") are passed over, and the
// reading stops after `records` records, at the end mark (code 26) or at the end of the file.
ImportResult readDbase(std::string_view bytes, int records = kAllRecords);

}  // namespace kv::import
