#pragma once
// The MRR engine: rebuilds monthly recurring revenue per customer from
// individual payments and produces the whole report.

#include "frame/tool_definition.hpp"

namespace tallyrise {

// Reads the table of slot "pay" with the options customer, date, amount and
// interval. Pure; throws AnalysisError with a user-facing message.
AnalysisReport analyzePayments(const TableMap& tables, const OptionValues& options);

}  // namespace tallyrise
