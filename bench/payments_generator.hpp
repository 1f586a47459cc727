#pragma once
// Realistic payments exports for benchmarks, the same for the same arguments
// on every platform.
//
// The export looks like what billing systems write: a header row
//   id,Created (UTC),Amount,Currency,Status,Customer ID,Customer Email,Plan Interval
// then one row per payment in date order, CR LF after every record. About
// one customer per 10 rows (20,000 for 200,000 rows) joins over 36 months
// (2023-07 to 2026-06); a tenth of them pay yearly, the rest monthly; some
// upgrade or downgrade, most stop at some point. Amounts carry a currency
// symbol and a thousands separator ("$1,200.00", quoted); about 2% of
// payments are refunded by a later negative row ("-$49.00" or "($49.00)");
// about 1% failed. Dates are mostly "2025-03-14 09:26:53", some "14/03/2025"
// and some "Mar 14, 2025" (quoted). A row is about 95 bytes: 200,000 rows
// make about 18 MiB.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tallyrise::bench {

inline constexpr std::uint32_t kDefaultPaymentsSeed = 20260101;

// The cells of the export: the header row, then `rows` data rows (exactly),
// each with 8 cells, unquoted. Useful to write the same data in another
// format (a workbook).
std::vector<std::vector<std::string>> generatePaymentsRows(std::size_t rows,
                                                           std::uint32_t seed = kDefaultPaymentsSeed);

// The export as CSV text (UTF-8, no byte-order mark): the rows of
// generatePaymentsRows with fields quoted where they hold a comma or a quote.
std::string generatePaymentsCsv(std::size_t rows, std::uint32_t seed = kDefaultPaymentsSeed);

}  // namespace tallyrise::bench
