#pragma once
// The delimited-text reader: delimiter detection and record splitting.

#include <cstddef>
#include <string_view>

#include "intake/load_table.hpp"

namespace tallyrise {

// At most this many non-blank records, the header record included.
inline constexpr std::size_t kMaxCsvRecords = 200'001;

// The delimiter of the text: comma, semicolon or tab, whichever occurs most
// often outside double quotes in the first 8 lines; ties go to the earlier of
// comma, semicolon, tab, and a text without any gives the comma.
char detectDelimiter(std::string_view text);

// Splits UTF-8 text into records of fields with the detected delimiter.
// Fields are not trimmed (only one carriage return at the end of a record's
// last field is removed); blank records are left out. Throws FileReadError
// "The file has more than 200000 rows." as soon as a record beyond
// kMaxCsvRecords is seen.
RawRows parseCsv(std::string_view text);

}  // namespace tallyrise
