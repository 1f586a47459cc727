#pragma once
// The payments of a table turned into MRR per customer and month: the first
// stage of the MRR engine.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/counted_row.hpp"
#include "analysis/data_check.hpp"
#include "analysis/date_parsing.hpp"
#include "analysis/month_index.hpp"
#include "analysis/row_meaning.hpp"
#include "analysis/row_reading.hpp"
#include "base/huge_pages.hpp"
#include "intake/row_source.hpp"

namespace tallyrise {

class CustomerLedger;

// The MRR of one customer in one month.
struct MonthRevenue {
    MonthIndex month;
    double mrr;
};

// The chosen columns of the payments table, as positions among its
// headers; nothing for a key the table lacks, which then reads as an empty
// cell in every row.
struct LedgerColumns {
    std::optional<std::size_t> customer;
    std::optional<std::size_t> date;
    std::optional<std::size_t> amount;
    std::optional<std::size_t> interval;  // nothing also when no interval column is chosen
    // Rows whose status does not say the payment went through are left out;
    // nothing when no status column is chosen.
    std::optional<std::size_t> status;
    // The row type, recurring, refunded and mode columns.
    MeaningColumns meaning;
    // Read for the customer on rows whose customer cell is blank: an
    // e-mail or a name column; nothing when there is none.
    std::optional<std::size_t> customerFallback;
    // Read for the date on rows whose date cell is blank; nothing when
    // there is none.
    std::optional<std::size_t> dateFallback;
};

// How the payment pass reads the table beyond the chosen columns.
struct PaymentReading {
    // Rows dated after this month are left out as if absent, and the months
    // end there. Nothing: the latest readable date decides the end month.
    std::optional<MonthIndex> through;
    // Make the report through the last month the data covers to its last day.
    bool throughLastCompleteMonth = false;
    // Make it through the last month before dates far after the rest (see
    // DatedMonths), or with every month when there are none.
    bool throughBeforeFarDates = false;
    // Looked at by the data check only: currency codes of the counted rows,
    // and statuses to warn about when no status column is chosen.
    std::optional<std::size_t> currency;
    std::optional<std::size_t> statusToCheck;
    // Whether dates such as 03/04/2024 put the day or the month first, as
    // chosen by hand and as the recognised export writes them; automatic
    // for none (see decideDateOrder).
    DateOrder dateOrder = DateOrder::automatic;
    DateOrder layoutDateOrder = DateOrder::automatic;
    // Statuses, row types and one-off sales the user counts anyway.
    CountedAnyway counted;
    // Told every row's decision as the pass makes it; nothing for no one.
    RowReadings* readings = nullptr;
};

// MRR per customer and month. Customers are numbered in the order of their
// first counted payment in the file; sums over customers are taken in that
// order everywhere.
class PaymentLedger {
public:
    std::size_t customerCount() const { return firstMonths_.size(); }
    std::string_view customerKey(std::size_t customer) const;
    // The month of the customer's earliest counted payment.
    MonthIndex firstMonth(std::size_t customer) const { return firstMonths_[customer]; }
    // The customer's months with revenue up to endMonth, ascending, one
    // entry per month.
    std::span<const MonthRevenue> revenue(std::size_t customer) const;
    // The customer's MRR in a month, 0 when it has no entry.
    double mrrIn(std::size_t customer, MonthIndex month) const;

    // The earliest first month of all customers.
    MonthIndex startMonth() const { return startMonth_; }
    // The month of the latest readable date of any row, counted or not; or
    // the month the report is made through.
    MonthIndex endMonth() const { return endMonth_; }
    // The latest readable date of any row in the whole table.
    CalendarDate lastDate() const { return lastDate_; }
    // The rows read and left out, without lastDate and partialMonth.
    const DataCheck& dataCheck() const { return dataCheck_; }

private:
    friend PaymentLedger readPayments(const RowSource&, const LedgerColumns&, const PaymentReading&);
    friend CustomerLedger customerLedgerOf(PaymentLedger&& ledger);

    std::string customerText_;                 // every customer key, back to back
    std::vector<std::size_t> customerKeyEnds_;  // key c is customerText_[ends[c], ends[c + 1])
    std::vector<MonthIndex> firstMonths_;
    LargeVector<MonthRevenue> revenue_;       // every customer's months, customer after customer
    std::vector<std::size_t> revenueBegin_;  // customer c's months start at revenueBegin_[c]; one extra end entry
    // Every customer's counted rows, customer after customer, for the
    // customer ledger to take: rowsBegin_ as revenueBegin_.
    LargeVector<CountedRow> rows_;
    std::vector<std::size_t> rowsBegin_;
    MonthIndex startMonth_ = 0;
    MonthIndex endMonth_ = 0;
    CalendarDate lastDate_;
    DataCheck dataCheck_;
};

// Reads every row: a row counts when its date is readable, its amount is
// greater than 0, RowMeaning lets it through (not a test payment, a sale by
// its type, a status that says it went through, not a one-off sale) and it
// is not dated after the month the report is made through. A payment whose
// interval cell says it covers N months (readPeriodMonths) is spread evenly
// over N months from its own; one covering less than a month counts in its
// month as it stands; one whose cell names no period counts as monthly and
// is listed in the data check. Every other row is tallied with the first
// reason that leaves it out. Throws NothingCounted, with the data check so
// far, when no row counts. The rows come from `rows`, a table in memory or
// a file's scan, which this pass reads alike.
PaymentLedger readPayments(const RowSource& rows, const LedgerColumns& columns,
                           const PaymentReading& reading = {});

}  // namespace tallyrise
