#pragma once
// The exports of the billing systems people bring, known by their header
// rows: one entry per system, kind of export and language, holding which
// header fills each column role. Data, not branches: a new layout is a new
// entry, and a test walks every entry with a fixture of its own.

#include <span>
#include <string_view>

#include "analysis/column_role.hpp"
#include "analysis/date_parsing.hpp"
#include "intake/loaded_table.hpp"

namespace tallyrise {

// One column of a layout: the header as the export writes it (compared
// after foldHeaderText) and the role it fills. For an amount, `currency`
// is the header of the column that holds that amount's currency, empty
// when the amount is always in one currency.
struct LayoutColumn {
    constexpr LayoutColumn() = default;
    constexpr LayoutColumn(ColumnRole role_, std::string_view header_, std::string_view currency_ = {})
        : role(role_), header(header_), currency(currency_) {}

    ColumnRole role = ColumnRole::customer;
    std::string_view header;  // empty: an unused entry
    std::string_view currency;
};

inline constexpr std::size_t kMaxSignature = 6;
inline constexpr std::size_t kMaxLayoutColumns = 18;

struct ExportLayout {
    // What the file is, as the data check names it: "Stripe payments export".
    std::string_view name;
    // The language of its headers, a code of the interface's languages.
    std::string_view language;
    // Not empty for a file that holds no payments per customer: what is
    // missing, said to the user instead of a guess.
    std::string_view notPayments;
    // Headers the export always has and others rarely do, all of which a
    // file must hold to be this export; unused entries are empty.
    std::string_view signature[kMaxSignature];
    // The columns by role. A role listed more than once takes the first of
    // its headers the file holds: exports rename columns between versions,
    // and a converted amount is preferred over the amount as charged.
    LayoutColumn columns[kMaxLayoutColumns];
    // The order of day and month in its n/n/year dates, read when the
    // file's own dates do not show it; automatic where it is not known.
    DateOrder dateOrder = DateOrder::automatic;
    // A row whose first date is blank takes the next of the layout's date
    // columns: orders paid as they were placed leave "Paid at" empty.
    bool dateFallsBack = false;
    // The recurring column marks a subscription only when its cell holds
    // this word (folded), as an order's tags do; empty: any text but a
    // one-off word marks it.
    std::string_view recurringWord = {};
    // A blank recurring cell is a one-off sale even when the column is blank
    // on every row: the export always writes the recurrence of a subscription.
    bool blankRecurringIsOneOff = false;
};

// Every known layout.
std::span<const ExportLayout> exportLayouts();

// The layout whose signature the table's headers hold, the one with the
// most signature headers when several do; nothing when none does. Headers
// are compared after foldHeaderText, so case, accents, spacing and
// punctuation do not matter.
const ExportLayout* recognizeLayout(const LoadedTable& table);

}  // namespace tallyrise
