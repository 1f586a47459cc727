#pragma once
// Findings that say a report looks implausible for its file: the figures
// are right for the columns as chosen, but the shape of the data suggests a
// column or the file itself is not what the report takes it for. Each
// names its numbers, and the column a user would choose again to fix it.

#include <optional>
#include <vector>

#include "analysis/column_role.hpp"
#include "analysis/payment_ledger.hpp"
#include "analysis/report.hpp"
#include "intake/loaded_table.hpp"

namespace tallyrise {

// The findings, most serious first; none for a file that looks like what
// it is read as (the sample raises none). `check` is the report's data
// check; `intervalChosen` whether an interval column is read; `head`, the
// table or its first rows, is looked at for a column that could serve.
std::vector<Finding> plausibilityFindings(const PaymentLedger& ledger, const DataCheck& check, bool intervalChosen,
                                          const LoadedTable& head);

// The column whose choice a plausibility finding asks about; nothing for
// other kinds and for findings no column choice mends.
std::optional<ColumnRole> columnToChooseFor(FindingKind kind);

}  // namespace tallyrise
