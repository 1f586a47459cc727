#pragma once
// A run in which no row counts. Its message says why in words, from the
// reasons the data check found ("All 7 payments are Pending: none went
// through."), and it carries that check, so the tool can still print it.

#include <string>

#include "analysis/data_check.hpp"
#include "analysis/report.hpp"

namespace tallyrise {

// When every row was left out for reading its date or amount (no date, an
// unreadable one, no amount, an unreadable one, 0, below 0), or the table
// has no rows: the message of a file without payments.
inline constexpr const char* kNoPaymentsMessage = "No payments with a valid date and amount were found.";

// The sentence for a check in which no row counts. Every row left out for
// one reason that one value decides (a status, a type) names that value;
// test payments and one-off sales have their own sentences; otherwise
// "None of the 12 rows counts: " and the reasons, most rows first, each
// with its status or type when a single one decides it. Only when every
// row was left out for its date or amount is it kNoPaymentsMessage. Values
// from the file are shown as quotedName shows them.
std::string nothingCountedMessage(const DataCheck& check);

class NothingCounted : public AnalysisError {
public:
    // The check of the payment pass; the message is nothingCountedMessage of it.
    explicit NothingCounted(DataCheck check);

    // The callers add what they know beyond the pass (lines above the
    // header, the columns read) before it is shown.
    DataCheck dataCheck;
};

}  // namespace tallyrise
