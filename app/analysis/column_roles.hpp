#pragma once
// Which column fills each role of a payments table, and why: a known export
// layout, the header, or the cells under it.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/column_role.hpp"
#include "analysis/data_check.hpp"
#include "analysis/export_layouts.hpp"
#include "intake/loaded_table.hpp"
#include "analysis/tool_types.hpp"

namespace tallyrise {

struct RoleColumn {
    ColumnRole role = ColumnRole::customer;
    std::string key;
    ColumnReason reason = ColumnReason::header;

    bool operator==(const RoleColumn&) const = default;
};

struct ColumnRecognition {
    const ExportLayout* layout = nullptr;  // nothing: no known layout
    // The roles that have a column, in the order of kAllColumnRoles.
    std::vector<RoleColumn> columns;

    const RoleColumn* column(ColumnRole role) const;
};

// The columns of every role. With a known layout, its columns; a role the
// layout leaves open, and every role of a file of no known layout, by the
// header: the options' aliases (the tool's options named like the payment
// roles), then the words of headerAliases, matched by matchAliases. The
// first match stands unless the cells under it show it plainly wrong
// (cellsSuit, and an amount whose header names a fee, tax, discount,
// shipping, balance, currency or refund, or a net amount beside a gross
// one, while another match fits; a customer column of unique row numbers
// such as an order id, or named for a currency, price, amount, total or
// country, while another match fits); then the first match that
// fits takes its place. A required role keeps its first match when none
// fits; the optional ones (interval, status) are left without a column. A
// file of a layout that holds no payments per customer, and a table
// without rows, get no columns.
ColumnRecognition recognizeColumns(const LoadedTable& table, std::span<const ToolOption> options);

// The column of a role that describes a row (rowType, recurring, refunded,
// mode) as recognizeColumns takes it: the recognised layout's, else the
// first column whose header names the role; and whether it is the layout's.
struct DescribingColumn {
    std::size_t column = 0;
    bool ofLayout = false;
};
std::optional<DescribingColumn> describingColumn(const LoadedTable& table, ColumnRole role);

// The column holding the currency of the amount column: the one the layout
// pairs with it; else, for an amount header naming its currency in
// brackets ("Amount (Merchant Currency)"), the column of that name; else
// the first column whose key names a currency. Nothing for an amount the
// layout gives without a currency column.
std::optional<std::size_t> currencyColumnFor(const LoadedTable& table, std::size_t amountColumn);

// The column whose text stands for the customer on rows whose customer cell
// is blank: the layout's e-mail or name column, else the first column named
// like an e-mail whose cells hold addresses. Never the customer column
// itself; nothing when there is none.
std::optional<std::size_t> customerFallbackColumn(const LoadedTable& table, std::size_t customerColumn);

// The column a row's date is read from when its cell in the date column is
// blank: the next of the recognised layout's date columns after that one,
// for a layout whose dates fall back (dateFallsBack); nothing otherwise.
std::optional<std::size_t> dateFallbackColumn(const LoadedTable& table, std::size_t dateColumn);

// The columns a run reads, by role, for the data check: each payment role
// with the key in `values` (the recognised reason when it is the recognised
// column, else chosen by hand), then the recognised columns of the other
// roles; and the name of the recognised layout.
void describeColumns(const LoadedTable& table, std::span<const ToolOption> options, const OptionValues& values,
                     DataCheck& check);
// The same from the table's recognition, made already.
void describeColumns(const LoadedTable& table, const ColumnRecognition& recognition, const OptionValues& values,
                     DataCheck& check);

}  // namespace tallyrise
