#include "analysis/far_dates.hpp"

namespace tallyrise {

std::optional<DatedMonths::Gap> DatedMonths::farGap() {
    flush();
    std::size_t total = 0;
    for (const auto& [month, rows] : rows_) total += rows;
    const auto few = [&](std::size_t rows) { return rows * 2 < total && (rows <= 3 || rows * 10 <= total); };

    // From the latest month back: the rows beyond each gap only grow, so
    // the search ends at the first gap with too many.
    std::optional<Gap> gap;
    std::size_t beyond = 0;
    for (auto later = rows_.rbegin(); later != rows_.rend(); ++later) {
        beyond += later->second;
        if (!few(beyond)) break;
        const auto earlier = std::next(later);
        if (earlier != rows_.rend() && later->first - earlier->first > 12) gap = Gap{earlier->first, later->first};
    }
    return gap;
}

std::optional<DatedMonths::Span> DatedMonths::span() {
    flush();
    if (rows_.empty()) return std::nullopt;
    return Span{rows_.begin()->first, rows_.rbegin()->first};
}

}  // namespace tallyrise
