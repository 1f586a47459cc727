#pragma once
// The table "MRR by customer": one row per customer, in customer order, and
// one column per month of the report, oldest first, for a spreadsheet to
// pivot. It has as many cells as customers x months, so it is not among the
// report's tables: each output writes it row by row from the ledger.

#include <cstddef>
#include <string>
#include <vector>

#include "analysis/customer_ledger.hpp"
#include "analysis/mrr_engine.hpp"
#include "analysis/report_cell.hpp"

namespace tallyrise {

inline constexpr const char* kCustomerTableTitle = "MRR by customer";
// Its number among the tables the CSV and JSON exports write, after the
// report's own.
inline constexpr std::size_t kCustomerTableNumber = kReportTableCount;

// The most cells it is written with: a file's far dates can make thousands
// of months, and tens of thousands of customers times those would make an
// export of gigabytes.
inline constexpr std::size_t kCustomerTableMaxCells = 10'000'000;

// Its cells: customers x (months + 1).
std::size_t customerTableCells(const CustomerLedger& ledger);

// "Customer", then each month's key.
std::vector<std::string> customerTableHeaders(const CustomerLedger& ledger);
// The customer's key (kNoCustomerName for an empty one), then its MRR in
// each month, 0 where it has none.
std::vector<Cell> customerTableRow(const CustomerLedger& ledger, std::size_t customer);

}  // namespace tallyrise
