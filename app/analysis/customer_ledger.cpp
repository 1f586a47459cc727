/*
 * Turns a payment ledger into one compact list of months per customer and answers lookups over it.
 * customerLedgerOf takes over the keys and rows, then walks the revenue twice, first to count the
 * entries and then to write them. Keys, months and rows lie in flat arrays, where offsets c and c
 * + 1 bound customer c's slice; the accessors use the customer number unchecked.
 */
#include "analysis/customer_ledger.hpp"

#include <algorithm>
#include <utility>

#include "analysis/payment_ledger.hpp"

namespace tallyrise {
namespace {

// Used only when the month before had MRR too; a first month or a return after a gap is classified
// by the caller.
Movement movementOf(double before, double mrr) {
    if (mrr > before) return Movement::expansion;
    if (mrr < before) return Movement::contraction;
    return Movement::unchanged;
}

}  // namespace

std::string_view movementName(Movement movement) {
    switch (movement) {
    case Movement::unchanged: return "unchanged";
    case Movement::newCustomer: return "new";
    case Movement::reactivation: return "reactivation";
    case Movement::expansion: return "expansion";
    case Movement::contraction: return "contraction";
    case Movement::churned: return "churned";
    }
    return "unchanged";
}

std::string_view CustomerLedger::customerKey(std::size_t customer) const {
    const std::size_t from = keyEnds_[customer];
    return std::string_view(keyText_).substr(from, keyEnds_[customer + 1] - from);
}

std::optional<std::size_t> CustomerLedger::findCustomer(std::string_view key) const {
    // A linear scan over the keys, so its cost grows with the number of customers.
    for (std::size_t c = 0; c < customerCount(); ++c)
        if (customerKey(c) == key) return c;
    return std::nullopt;
}

CustomerMonth CustomerLedger::month(std::size_t customer, std::size_t index) const {
    const std::size_t at = monthBegin_[customer] + index;
    const std::uint32_t code = monthCode_[at];
    // The low three bits hold the movement and the rest the month's offset: offset 5 with
    // expansion (3) is stored as 43, and 43 >> 3 gives 5, 43 & 7 gives 3.
    CustomerMonth entry{startMonth_ + MonthIndex(code >> 3), mrr_[at], 0, Movement(code & 0x7)};
    // The month before is the entry before, unless the customer had no MRR then.
    if (entry.movement != Movement::newCustomer && entry.movement != Movement::reactivation) entry.before = mrr_[at - 1];
    return entry;
}

std::optional<CustomerMonth> CustomerLedger::monthOf(std::size_t customer, MonthIndex wanted) const {
    const auto begin = monthCode_.begin() + std::ptrdiff_t(monthBegin_[customer]);
    const auto end = monthCode_.begin() + std::ptrdiff_t(monthBegin_[customer + 1]);
    // Must come before the cast below, where a negative difference would wrap to a huge offset.
    if (wanted < startMonth_) return std::nullopt;
    const std::uint32_t offset = std::uint32_t(wanted - startMonth_);
    // Entries ascend by month within a customer, so the codes stay sorted once the movement bits
    // are shifted off.
    const auto found = std::lower_bound(begin, end, offset, [](std::uint32_t code, std::uint32_t o) { return (code >> 3) < o; });
    if (found == end || (*found >> 3) != offset) return std::nullopt;
    return month(customer, std::size_t(found - begin));
}

std::span<const CountedRow> CustomerLedger::rows(std::size_t customer) const {
    return std::span(rows_).subspan(rowBegin_[customer], rowBegin_[customer + 1] - rowBegin_[customer]);
}

CustomerLedger customerLedgerOf(PaymentLedger&& ledger) {
    CustomerLedger out;
    const std::size_t customers = ledger.customerCount();
    const MonthIndex start = ledger.startMonth();
    const MonthIndex end = ledger.endMonth();
    out.startMonth_ = start;
    out.endMonth_ = end;
    // ledger.revenue() is still called after these moves, so it must not depend on the members
    // taken here.
    out.keyText_ = std::move(ledger.customerText_);
    out.keyEnds_ = std::move(ledger.customerKeyEnds_);
    out.rows_ = std::move(ledger.rows_);
    out.rowBegin_ = std::move(ledger.rowsBegin_);

    // Each run of months with MRR, then the month after it as churned when
    // the report reaches it: one entry more per run.
    std::size_t entries = 0;
    // With MRR in months 1, 2 and 5 and the report ending in 6, churned entries fall in 3 and 6,
    // making five; ending in 5 makes four.
    for (std::size_t c = 0; c < customers; ++c) {
        const auto revenue = ledger.revenue(c);
        entries += revenue.size();
        for (std::size_t i = 0; i < revenue.size(); ++i)
            if ((i + 1 == revenue.size() || revenue[i + 1].month != revenue[i].month + 1) && revenue[i].month < end)
                ++entries;
    }
    reserveLarge(out.mrr_, entries);
    reserveLarge(out.monthCode_, entries);
    out.monthBegin_.reserve(customers + 1);
    const auto add = [&](MonthIndex month, double mrr, Movement movement) {
        out.mrr_.push_back(mrr);
        out.monthCode_.push_back(std::uint32_t(month - start) << 3 | std::uint32_t(movement));
    };
    for (std::size_t c = 0; c < customers; ++c) {
        const auto revenue = ledger.revenue(c);
        for (std::size_t i = 0; i < revenue.size(); ++i) {
            const MonthRevenue& r = revenue[i];
            // MRR of 50, 80, nothing, then 30 gives new, expansion, churned, reactivation.
            const bool hadMonthBefore = i > 0 && revenue[i - 1].month == r.month - 1;
            add(r.month, r.mrr,
                i == 0            ? Movement::newCustomer
                : !hadMonthBefore ? Movement::reactivation
                                  : movementOf(revenue[i - 1].mrr, r.mrr));
            const bool hasMonthAfter = i + 1 < revenue.size() && revenue[i + 1].month == r.month + 1;
            if (!hasMonthAfter && r.month < end) add(r.month + 1, 0.0, Movement::churned);
        }
        // Pushed even for a customer without entries, so the offsets stay aligned with the
        // customer numbers.
        out.monthBegin_.push_back(out.mrr_.size());
    }
    return out;
}

}  // namespace tallyrise
