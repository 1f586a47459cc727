#pragma once
// What a column of a payments table holds, as far as choosing columns goes.

#include <optional>
#include <string_view>

namespace tallyrise {

enum class ColumnRole {
    // The columns that make up a payment; their names are the tool's option ids.
    customer,
    date,
    amount,
    interval,  // the billing interval, or a plan name or recurrence that carries it
    status,    // whether the payment went through
    // Read beside them.
    email,      // the customer's e-mail: the customer when the customer cell is blank
    name,       // the customer's name: the same, when there is no e-mail either
    currency,   // the currency of the chosen amount
    rowType,    // what kind of row it is (charge, refund, fee, payout, ...)
    recurring,  // whether the row belongs to a subscription
    refunded,   // the amount or flag of a refund
    mode,       // live or test
};

inline constexpr ColumnRole kAllColumnRoles[] = {
    ColumnRole::customer, ColumnRole::date,     ColumnRole::amount,  ColumnRole::interval,
    ColumnRole::status,   ColumnRole::email,    ColumnRole::name,    ColumnRole::currency,
    ColumnRole::rowType,  ColumnRole::recurring, ColumnRole::refunded, ColumnRole::mode};

// Why a column plays a role.
enum class ColumnReason {
    knownLayout,  // the recognised export puts this role in this column
    header,       // the header matches a word for the role
    cells,        // the header's first match was plainly wrong for its cells; this one fits them
    chosen,       // chosen by hand
};

// "known layout", "header", "cells", "chosen".
std::string_view columnReasonName(ColumnReason reason);

// "customer", "date", ..., "rowType", "recurring", "refunded", "mode": the
// option id for the first five, and the name in the tool's JSON.
std::string_view columnRoleName(ColumnRole role);
// The role of a name given by columnRoleName; nothing for another text.
std::optional<ColumnRole> columnRoleNamed(std::string_view name);

}  // namespace tallyrise
