#pragma once
// The English sentences of a report's data check, shared by the tool's text
// output and the printable report: one summary, the reasons rows were left
// out with their first rows, and the notes that ask for a second look.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/data_check.hpp"

namespace tallyrise {

// "Data check".
inline constexpr std::string_view kDataCheckTitle = "Data check";

// Whether the report holds a data check to show (reports of other tools and
// hand-made ones have none).
inline bool hasDataCheck(const DataCheck& check) { return check.rowsRead > 0; }

// "17 rows read, 16 counted as payments."
std::string dataCheckSummary(const DataCheck& check);

// The reason as a short label, such as "Unreadable date".
std::string_view leftOutReasonLabel(LeftOutReason reason);

// The first rows of a reason: row 5 "soon", row 9 "" (the cell text quoted).
std::string leftOutExamples(const LeftOutRows& rows);
std::string rowExamples(const std::vector<RowExample>& examples);

// The notes after the reasons, in this order and only those that apply:
// counted rows without a customer, where the data ends (and whether that
// month is complete), several currencies, dates far after the rest,
// statuses that mean not paid.
std::vector<std::string> dataCheckNotes(const DataCheck& check);

}  // namespace tallyrise
