/*
 * Maps column roles and reasons to fixed texts, and turns a role's text back into the role by
 * searching those same names, so the two directions agree.
 */
#include "analysis/column_role.hpp"

namespace tallyrise {

std::string_view columnRoleName(ColumnRole role) {
    switch (role) {
    case ColumnRole::customer: return "customer";
    case ColumnRole::date: return "date";
    case ColumnRole::amount: return "amount";
    case ColumnRole::interval: return "interval";
    case ColumnRole::status: return "status";
    case ColumnRole::email: return "email";
    case ColumnRole::name: return "name";
    case ColumnRole::currency: return "currency";
    case ColumnRole::rowType: return "rowType";
    case ColumnRole::recurring: return "recurring";
    case ColumnRole::refunded: return "refunded";
    case ColumnRole::mode: return "mode";
    }
    // Reached only by a value that is no enumerator. With no default label above, a compiler can
    // warn when a new role has no case.
    return "customer";
}

std::string_view columnReasonName(ColumnReason reason) {
    switch (reason) {
    case ColumnReason::knownLayout: return "known layout";
    case ColumnReason::header: return "header";
    case ColumnReason::cells: return "cells";
    case ColumnReason::chosen: return "chosen";
    }
    return "header";
}

// The comparison is exact, case included: "rowType" is found, "rowtype" gives nothing. A new role
// must also join kAllColumnRoles to be found here.
std::optional<ColumnRole> columnRoleNamed(std::string_view name) {
    for (const ColumnRole role : kAllColumnRoles)
        if (columnRoleName(role) == name) return role;
    return std::nullopt;
}

}  // namespace tallyrise
