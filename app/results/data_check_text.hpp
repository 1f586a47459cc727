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
// month is complete), several currencies and each one's share, dates far
// after the rest, statuses that mean not paid, intervals that name no
// known period, and dates read in an order nothing in them decided.
std::vector<std::string> dataCheckNotes(const DataCheck& check);

// The currency the figures are in, to show beside the headline: its code,
// "several currencies", or empty when the amount has no currency column.
std::string headlineCurrency(const DataCheck& check);

// The same as a sentence: "Amounts in USD.", or "Amounts in several
// currencies, added as they stand: USD 80.0%, EUR 20.0%."; empty as above.
std::string currencySentence(const DataCheck& check);

}  // namespace tallyrise
