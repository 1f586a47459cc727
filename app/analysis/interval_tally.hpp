#pragma once
// The data check's count of interval texts that name no known period,
// kept small whatever the file holds: a column of dates chosen as the
// interval has a new text on every row.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "analysis/data_check.hpp"

namespace tallyrise {

class UnknownIntervalTally {
public:
    // A counted row whose interval cell holds this text, named no period.
    void add(std::string_view text, std::size_t fileRow);
    // Nothing when no row was added.
    std::optional<UnknownIntervals> result() const;

private:
    std::vector<UnknownInterval> values_;  // at most kListedIntervals, in the order first seen
    std::size_t rows_ = 0;
    std::size_t otherRows_ = 0;
    std::size_t last_ = 0;  // the value added last: runs of one text skip the search
};

}  // namespace tallyrise
