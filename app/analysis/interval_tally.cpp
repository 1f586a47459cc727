/*
 * Counts the rows whose interval text names no period, listing at most kListedIntervals distinct
 * texts so memory stays bounded; rows with later texts go into one total.
 */
#include "analysis/interval_tally.hpp"

#include <algorithm>

namespace tallyrise {

void UnknownIntervalTally::add(std::string_view text, std::size_t fileRow) {
    ++rows_;
    if (last_ >= values_.size() || values_[last_].value != text) {
        const auto found = std::find_if(values_.begin(), values_.end(),
                                        [&](const UnknownInterval& v) { return v.value == text; });
        last_ = std::size_t(found - values_.begin());
        if (last_ == values_.size()) {
            // With the list full, last_ stays past the end, so the next add searches again.
            if (values_.size() == kListedIntervals) {
                ++otherRows_;
                return;
            }
            values_.push_back({std::string(text), 0, {}});
        }
    }
    UnknownInterval& value = values_[last_];
    if (value.rows++ < kLeftOutExamples) value.firstRows.push_back(fileRow);
}

std::optional<UnknownIntervals> UnknownIntervalTally::result() const {
    if (rows_ == 0) return std::nullopt;
    UnknownIntervals unknown{rows_, values_, otherRows_};
    // Stable, so texts with equal counts stay in the order first seen.
    std::stable_sort(unknown.values.begin(), unknown.values.end(),
                     [](const UnknownInterval& a, const UnknownInterval& b) { return a.rows > b.rows; });
    return unknown;
}

}  // namespace tallyrise
