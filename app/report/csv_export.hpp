#pragma once
// The CSV export of one result table: UTF-8 without a byte-order mark, ","
// between fields, CR LF after every record (the last one included), every
// field guarded against spreadsheet formulas and quoted where needed. Tables
// are written in full; nothing is filtered or capped.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/customer_ledger.hpp"
#include "analysis/report.hpp"

namespace tallyrise {

// The header record, then every row, in order, as one text built in a
// single growing buffer.
std::string tableToCsv(const ResultTable& table);

// The table "MRR by customer" (analysis/customer_table.hpp), written as a
// table is, one customer's row at a time.
std::string customerTableToCsv(const CustomerLedger& ledger);

// One record of fields, each escaped as below, and CR LF.
std::string csvRecord(const std::vector<std::string>& fields);

// One field: an apostrophe in front of a text that a spreadsheet would run as
// a formula (first character = + - @ tab or CR), then, when the text holds a
// double quote, a comma, LF or CR, every double quote doubled and the whole
// field enclosed in double quotes. Anything else is returned unchanged.
std::string csvEscapeCell(std::string_view text);

// The title lower-cased, every run of characters outside a-z and 0-9 turned
// into one "-", then one leading and one trailing "-" removed. May be empty.
std::string fileSlug(std::string_view title);

// "tallyrise-" + fileSlug(title) + ".csv": the name suggested for a table.
std::string csvFileName(std::string_view title);

}  // namespace tallyrise
