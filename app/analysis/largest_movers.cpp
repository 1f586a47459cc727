/*
 * Walks the ledger customer by customer and puts each part that figurePart gives into a small heap
 * for its month and movement. A second pass sorts those heaps and collects the months that have
 * any. Both passes order customers with listedBefore, so what the heaps keep is what the finished
 * lists start with.
 */
#include "analysis/largest_movers.hpp"

#include <algorithm>
#include <array>

#include "analysis/number_format.hpp"

namespace tallyrise {
namespace {

// The position here is both the heap's index within a month and the order of a month's movers.
constexpr std::array<Figure, 4> kMovements = {Figure::newMrr, Figure::expansion, Figure::contraction, Figure::churned};

}  // namespace

std::vector<MonthMovers> largestMovers(const AnalysisReport& report, MonthIndex first, MonthIndex last,
                                       std::size_t listed) {
    const CustomerLedger& ledger = report.customers;
    if (ledger.customerCount() == 0 || listed == 0) return {};
    first = std::max(first, ledger.startMonth());
    last = std::min(last, ledger.endMonth());
    // Reversed bounds, say 5 and 3, would wrap the unsigned vector size below to a huge number.
    if (first > last) return {};
    // Per month and movement, a heap whose top is the customer listed last.
    std::vector<std::array<Movers, kMovements.size()>> months(std::size_t(last - first) + 1);
    for (std::size_t c = 0; c < ledger.customerCount(); ++c)
        for (std::size_t i = 0; i < ledger.monthCount(c); ++i) {
            const CustomerMonth entry = ledger.month(c, i);
            if (entry.month < first || entry.month > last) continue;
            for (std::size_t f = 0; f < kMovements.size(); ++f) {
                const Figure figure = kMovements[f];
                const auto part = figurePart(figure, entry, entry.month == ledger.startMonth());
                if (!part) continue;
                Movers& movers = months[std::size_t(entry.month - first)][f];
                const auto later = [figure](const ExplainedCustomer& a, const ExplainedCustomer& b) {
                    return listedBefore(figure, a, b);
                };
                ++movers.count;
                movers.largest.push_back({c, *part, moneyCents(*part).value_or(0), entry});
                std::push_heap(movers.largest.begin(), movers.largest.end(), later);
                // With listed = 3, a fourth customer makes pop_heap move the one listed last to
                // the back, where pop_back drops it.
                if (movers.largest.size() > listed) {
                    std::pop_heap(movers.largest.begin(), movers.largest.end(), later);
                    movers.largest.pop_back();
                }
            }
        }
    std::vector<MonthMovers> out;
    for (std::size_t k = months.size(); k-- > 0;) {
        MonthMovers month{first + MonthIndex(k), {}};
        for (std::size_t f = 0; f < kMovements.size(); ++f) {
            Movers& movers = months[k][f];
            if (movers.count == 0) continue;
            movers.figure = kMovements[f];
            // The comparator reads movers.figure, so that is set first; its order must match the
            // one the heap was built with.
            std::sort_heap(movers.largest.begin(), movers.largest.end(),
                           [&](const ExplainedCustomer& a, const ExplainedCustomer& b) {
                               return listedBefore(movers.figure, a, b);
                           });
            month.movers.push_back(std::move(movers));
        }
        if (!month.movers.empty()) out.push_back(std::move(month));
    }
    return out;
}

}  // namespace tallyrise
