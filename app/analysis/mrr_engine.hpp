#pragma once
// The MRR engine: rebuilds monthly recurring revenue per customer from
// individual payments and produces the whole report.

#include <string>
#include <string_view>

#include "frame/tool_definition.hpp"

namespace tallyrise {

// The value of the option "through" that makes the report end with the last
// month the data covers to its last day. Otherwise the option holds a month
// key (YYYY-MM), or nothing for every month up to the latest date.
inline constexpr const char* kThroughLastCompleteMonth = "last complete month";

// The title of the finding about an incomplete last month: {date} is the
// data check's lastDate, {month} its partialMonth. Views translate this text
// with the two values rather than the filled-in title.
inline constexpr std::string_view kIncompleteMonthTitle = "Data ends on {date}: {month} is not complete";
// kIncompleteMonthTitle filled in from the check.
std::string incompleteMonthTitle(const DataCheck& check);

// Reads the table of slot "pay" with the options customer, date, amount,
// interval, status and through. Pure; throws AnalysisError with a
// user-facing message.
AnalysisReport analyzePayments(const TableMap& tables, const OptionValues& options);

}  // namespace tallyrise
