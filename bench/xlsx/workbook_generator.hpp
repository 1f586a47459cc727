#pragma once
// A generated payments workbook for benchmarks, the same on every run: the
// tool's four columns (Customer ID, Paid at, Amount, Interval) as a
// spreadsheet program writes them: customers and intervals as shared
// strings, dates as serials under a date style, amounts as numbers, every
// cell with its reference, parts compressed by zlib at its default level.
//
// Four columns is what fits: 200,000 rows of eight columns would need about
// 56 MiB of worksheet XML, past the 32 MiB an archive entry may expand to.

#include <cstddef>
#include <string>
#include <vector>

namespace tallyrise::bench {

struct GeneratedWorkbook {
    std::string bytes;                     // the .xlsx file
    std::vector<std::string> partNames;    // the parts the reader reads, in its order
    std::vector<std::string> parts;        // their uncompressed XML
    std::vector<std::string> compressed;   // their raw DEFLATE streams as stored
};

// `rows` rows including the header row.
GeneratedWorkbook generatePaymentsWorkbook(std::size_t rows);

}  // namespace tallyrise::bench
