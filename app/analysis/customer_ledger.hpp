#pragma once
// The customer ledger of a report: for every customer its MRR and movement
// in each month it has MRR or leaves, and the counted rows of the file that
// make that MRR. It is what lets every figure be followed down to customers
// and rows (figure_explanation.hpp).
//
// Compact, as a file may hold 200,000 rows of 50,000 customers: the keys
// back to back in one text, 12 bytes per customer month (the MRR, and the
// month with its movement in 4 bytes), 16 bytes per counted row.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/counted_row.hpp"
#include "analysis/month_index.hpp"
#include "base/huge_pages.hpp"

namespace tallyrise {

class PaymentLedger;

// What a customer's month is against the month before, as the movement and
// retention tables count it.
enum class Movement : std::uint8_t {
    unchanged,     // the same MRR as the month before
    newCustomer,   // its first month with MRR (every customer of the first month)
    reactivation,  // MRR again after one or more months without
    expansion,     // more than the month before
    contraction,   // less, but above 0
    churned,       // none after MRR the month before
};

// Lower-case name text: "unchanged", "new", "reactivation", "expansion",
// "contraction", "churned".
std::string_view movementName(Movement movement);

// What stands for a customer without a key wherever customers are named.
inline constexpr std::string_view kNoCustomerName = "(no customer)";
inline std::string_view shownCustomerKey(std::string_view key) { return key.empty() ? kNoCustomerName : key; }

// One month of one customer that has MRR or a movement.
struct CustomerMonth {
    MonthIndex month = 0;
    double mrr = 0;     // in this month; 0 when churned
    double before = 0;  // in the month before; 0 when new or reactivated
    Movement movement = Movement::unchanged;
};

class CustomerLedger {
public:
    // Customers are numbered as in the payment pass: in the order of their
    // first counted row. Every sum over customers is taken in that order.
    std::size_t customerCount() const { return keyEnds_.size() - 1; }
    std::string_view customerKey(std::size_t customer) const;
    // The customer with exactly this key.
    std::optional<std::size_t> findCustomer(std::string_view key) const;
    // The month of the customer's earliest counted row: its cohort.
    MonthIndex firstMonth(std::size_t customer) const { return month(customer, 0).month; }

    // The customer's months with MRR or a movement, ascending, up to the end month.
    std::size_t monthCount(std::size_t customer) const { return monthBegin_[customer + 1] - monthBegin_[customer]; }
    CustomerMonth month(std::size_t customer, std::size_t index) const;
    // The customer's entry for this month; nothing when it has neither MRR
    // nor a movement then.
    std::optional<CustomerMonth> monthOf(std::size_t customer, MonthIndex month) const;

    // The customer's counted rows, in file order.
    std::span<const CountedRow> rows(std::size_t customer) const;

    // The months of the report.
    MonthIndex startMonth() const { return startMonth_; }
    MonthIndex endMonth() const { return endMonth_; }

    bool operator==(const CustomerLedger&) const = default;

private:
    friend CustomerLedger customerLedgerOf(PaymentLedger&& ledger);

    std::string keyText_;                  // every key, back to back
    std::vector<std::size_t> keyEnds_{0};  // key c is keyText_[ends[c], ends[c + 1])
    std::vector<std::size_t> monthBegin_{0};
    LargeVector<double> mrr_;               // per customer month
    LargeVector<std::uint32_t> monthCode_;  // (month - startMonth_) << 3 | movement
    std::vector<std::size_t> rowBegin_{0};
    LargeVector<CountedRow> rows_;
    MonthIndex startMonth_ = 0;
    MonthIndex endMonth_ = 0;
};

// The ledger's customers, months and rows, classified as the movement and
// retention tables count them; takes the keys and rows from `ledger`.
CustomerLedger customerLedgerOf(PaymentLedger&& ledger);

}  // namespace tallyrise
