#pragma once
// The report command's json format: the whole report as one JSON object.

#include <string>

#include "analysis/report.hpp"
#include "analysis/row_reading.hpp"

namespace tallyrise::cli {

// {"cards": [{"label", "value", "tone"}], "note", "findings": [{"severity",
// "title", "detail", "amount" only when present}], "tables": [{"title",
// "columns", "rows"}], "dataCheck"}, keys in that order, indented by two
// spaces, with a final line feed. A malformed UTF-8 sequence in a text
// becomes U+FFFD.
std::string reportAsJson(const AnalysisReport& report);

// One table alone, {"title", "columns", "rows"} as in the whole report.
std::string tableAsJson(const ResultTable& table);
// The table "MRR by customer" the same way, written row by row.
std::string customerTableAsJson(const CustomerLedger& ledger);

// Every row as read, {"title": "Rows as read", "columns", "rows"} as a
// table, the fields those of the CSV.
std::string rowsAsReadJson(const RowsAsRead& read);

// A run in which no row counted: {"error": the message, "dataCheck"}, the
// check written as in a report.
std::string failureAsJson(const std::string& message, const DataCheck& check);

}  // namespace tallyrise::cli
