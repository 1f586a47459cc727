#pragma once
// The printable report's customer sections, from the report's customer
// ledger: the largest movers of each month under the movement table, and the
// table "MRR by customer" as an appendix when it fits in a few pages. A
// report without a ledger (none of its customers known) has neither.

#include <cstddef>
#include <string>

#include "analysis/report.hpp"
#include "report/report_language.hpp"

namespace tallyrise {

// Each movement lists at most this many customers per month.
inline constexpr std::size_t kMoversListed = 10;
// The appendix is printed for at most this many customers and months;
// beyond, a sentence points to the CSV export.
inline constexpr std::size_t kAppendixCustomers = 60;
inline constexpr std::size_t kAppendixMonths = 36;
// Months per table of the appendix, so that each fits the width of a page.
inline constexpr std::size_t kAppendixMonthsPerTable = 12;

// "Largest movers by month": for each month the movement table lists, its
// new (the reactivated marked), expansion, contraction and churned
// customers, largest first, with their amounts.
void appendLargestMovers(std::string& out, const AnalysisReport& report, const ReportLanguage& lang = {});

// "MRR by customer": the whole table, or the sentence naming its CSV export.
void appendCustomerAppendix(std::string& out, const AnalysisReport& report, const ReportLanguage& lang = {});

}  // namespace tallyrise
