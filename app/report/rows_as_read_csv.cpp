/*
 * Lays out each row reading as nine CSV fields and joins the records under a header record. A row
 * fills as many fields as its reading reached, and the rest stay empty so that the columns line
 * up.
 */
#include "report/rows_as_read_csv.hpp"

#include "analysis/customer_ledger.hpp"
#include "analysis/month_index.hpp"
#include "analysis/number_format.hpp"
#include "analysis/row_screening.hpp"
#include "report/csv_export.hpp"
#include "report/data_check_text.hpp"

namespace tallyrise {

std::vector<std::string> rowsAsReadHeaders() {
    return {"row", "status", "reason", "date", "month", "amount", "months", "per_month", "customer"};
}

std::vector<std::string> rowAsReadFields(const RowsAsRead& read, const RowReading& row) {
    // The nine slots match rowsAsReadHeaders by position, so a new column must be added in both
    // places.
    std::vector<std::string> fields(9);
    fields[0] = std::to_string(row.fileRow());
    fields[1] = row.counted() ? "counted" : "left out";
    if (const auto reason = row.reason()) fields[2] = leftOutReasonLabel(*reason);
    // Date and amount are tested apart from the status, so a row left out for one of them can
    // still show the other.
    if (const auto date = row.date()) {
        fields[3] = isoDate(*date);
        fields[4] = monthKey(monthIndex(date->year, date->month));
    }
    if (const auto amount = row.amount()) fields[5] = formatFixed(*amount, 2);
    // The spread, the monthly amount and the customer are asked for only once the row is known to
    // be counted.
    if (row.counted()) {
        const CountedRow& counted = row.countedRow();
        fields[6] = std::to_string(counted.spread());
        fields[7] = formatFixed(counted.perMonth(), 2);
        fields[8] = shownCustomerKey(read.customerKey(row.customer()));
    }
    return fields;
}

std::string rowsAsReadCsv(const RowsAsRead& read) {
    std::string out = csvRecord(rowsAsReadHeaders());
    for (const RowReading& row : read.rows) out += csvRecord(rowAsReadFields(read, row));
    return out;
}

}  // namespace tallyrise
