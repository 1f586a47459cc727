#include "report/data_check_text.hpp"

#include <algorithm>

namespace tallyrise {
namespace {

std::string rowsText(std::size_t rows) { return std::to_string(rows) + (rows == 1 ? " row" : " rows"); }

// "USD (120 rows), EUR (30 rows)".
std::string valueList(const std::vector<ValueCount>& values) {
    std::string text;
    for (const ValueCount& value : values) {
        if (!text.empty()) text += ", ";
        text += value.value + " (" + rowsText(value.rows) + ")";
    }
    return text;
}

}  // namespace

std::string dataCheckSummary(const DataCheck& check) {
    return rowsText(check.rowsRead) + " read, " + std::to_string(check.rowsUsed) +
           (check.rowsUsed == 1 ? " counted as a payment." : " counted as payments.");
}

std::string_view leftOutReasonLabel(LeftOutReason reason) {
    switch (reason) {
    case LeftOutReason::noDate: return "No date";
    case LeftOutReason::badDate: return "Unreadable date";
    case LeftOutReason::noAmount: return "No amount";
    case LeftOutReason::badAmount: return "Unreadable amount";
    case LeftOutReason::zeroAmount: return "Zero amount";
    case LeftOutReason::negativeAmount: return "Negative amount or refund";
    case LeftOutReason::notPaid: return "Status says not paid";
    case LeftOutReason::afterThrough: return "After the report's last month";
    }
    return "";
}

std::string leftOutExamples(const LeftOutRows& rows) { return rowExamples(rows.examples); }

std::string rowExamples(const std::vector<RowExample>& examples) {
    std::string text;
    for (const RowExample& example : examples) {
        if (!text.empty()) text += ", ";
        text += "row " + std::to_string(example.row) + " \"" + example.text + "\"";
    }
    return text;
}

std::vector<std::string> dataCheckNotes(const DataCheck& check) {
    std::vector<std::string> notes;
    if (check.blankCustomer > 0)
        notes.push_back("Counted rows without a customer: " + std::to_string(check.blankCustomer) +
                        ". They count together as one customer without a name.");
    if (check.customerFallbackRows > 0)
        notes.push_back("Counted rows whose customer was blank, named by " + check.customerFallbackHeader + ": " +
                        std::to_string(check.customerFallbackRows) + ".");
    if (check.skippedLines > 0)
        notes.push_back("Lines above the header row left out: " + std::to_string(check.skippedLines) + ".");
    std::string end = "Data ends on " + check.lastDate + ".";
    if (check.partialMonth) end += " " + *check.partialMonth + " is not complete.";
    notes.push_back(std::move(end));
    if (!check.currencies.empty())
        notes.push_back("Amounts in more than one currency were added as they stand: " +
                        valueList(check.currencies) + ".");
    if (check.farDates)
        notes.push_back("Dates far after the rest, probably mistyped: " + rowsText(check.farDates->count) + " (" +
                        rowExamples(check.farDates->examples) + "). Report through " + check.farDates->monthBefore +
                        " to leave them out.");
    if (!check.statusWarnings.empty()) {
        const bool leftOut = std::any_of(check.leftOut.begin(), check.leftOut.end(),
                                         [](const LeftOutRows& r) { return r.reason == LeftOutReason::notPaid; });
        notes.push_back(leftOut ? "Rows whose status says the payment did not go through were left out: " +
                                      valueList(check.statusWarnings) + "."
                                : "Rows whose status says the payment may not have gone through were counted: " +
                                      valueList(check.statusWarnings) +
                                      ". Choose the Status column to leave them out.");
    }
    return notes;
}

}  // namespace tallyrise
