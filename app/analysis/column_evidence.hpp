#pragma once
// What the cells under a column look like: the evidence that tells a
// plainly wrong column guess (a currency code column taken as the amount,
// an address state taken as the payment status) from a right one.

#include <cstddef>

#include "analysis/column_role.hpp"
#include "intake/loaded_table.hpp"

namespace tallyrise {

// Only this many rows from the top are looked at: the guess must stay
// cheap on exports of millions of rows, and their first rows tell.
inline constexpr std::size_t kEvidenceRows = 256;

// Counts over the non-empty cells of a column's first kEvidenceRows rows.
struct ColumnCells {
    std::size_t filled = 0;        // cells that are not empty
    std::size_t amounts = 0;       // read as amounts
    std::size_t dates = 0;         // read as dates in either day order
    std::size_t numbers = 0;       // only digits, with a sign or a decimal point
    std::size_t statusWords = 0;   // hold a word of a payment's status
    std::size_t intervalWords = 0; // name a billing period (readPeriodMonths: month, annual, P1Y, ...)
    std::size_t emails = 0;        // look like an e-mail address
    std::size_t distinct = 0;      // different texts among the filled cells
};

ColumnCells lookAtCells(const LoadedTable& table, std::size_t column);

// cellsSuit(ColumnRole::email, lookAtCells(table, column)), counting the
// addresses alone: reading every other kind of value costs far more, and
// an address column holds as many values as rows.
bool mostlyEmails(const LoadedTable& table, std::size_t column);

// Whether the cells suit the role; a column without filled cells suits no
// role. Amount: mostly amounts. Date: mostly dates. Interval: not mostly
// dates or numbers. Status: mostly status words.
// Customer: more than one value when three or more cells are filled. E-mail:
// mostly addresses. Other roles: any cells.
bool cellsSuit(ColumnRole role, const ColumnCells& cells);

}  // namespace tallyrise
