/*
 * Lays the ledger out as a dense table, filling the months a customer has no entry for with 0.
 */
#include "analysis/customer_table.hpp"

namespace tallyrise {

std::size_t customerTableCells(const CustomerLedger& ledger) {
    // The end month is included and the key takes a column: January to March is 2 + 2 = 4 cells
    // per customer.
    return ledger.customerCount() * (std::size_t(ledger.endMonth() - ledger.startMonth()) + 2);
}

std::vector<std::string> customerTableHeaders(const CustomerLedger& ledger) {
    std::vector<std::string> headers{"Customer"};
    for (MonthIndex m = ledger.startMonth(); m <= ledger.endMonth(); ++m) headers.push_back(monthKey(m));
    return headers;
}

std::vector<Cell> customerTableRow(const CustomerLedger& ledger, std::size_t customer) {
    std::vector<Cell> row;
    row.reserve(std::size_t(ledger.endMonth() - ledger.startMonth()) + 2);
    row.push_back(Cell::plain(std::string(shownCustomerKey(ledger.customerKey(customer)))));
    // Entries ascend by month, so one cursor passes over them once; a churned entry also moves it
    // on, with its MRR of 0.
    std::size_t next = 0;
    for (MonthIndex m = ledger.startMonth(); m <= ledger.endMonth(); ++m) {
        double mrr = 0;
        if (next < ledger.monthCount(customer) && ledger.month(customer, next).month == m)
            mrr = ledger.month(customer, next++).mrr;
        row.push_back(Cell::money(mrr));
    }
    return row;
}

}  // namespace tallyrise
