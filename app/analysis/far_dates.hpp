#pragma once
// Dates far after the rest of the file: a mistyped year (2062 for 2026) on a
// few rows would otherwise stretch the report to that month and make the
// headline the MRR of a month without data.

#include <cstddef>
#include <map>
#include <optional>

#include "analysis/payment_ledger.hpp"

namespace tallyrise {

// The dated rows of a file counted by month, cheaply when the rows come
// month by month as exports list them.
class DatedMonths {
public:
    void add(MonthIndex month) {
        if (runRows_ > 0 && month == runMonth_) {
            ++runRows_;
            return;
        }
        flush();
        runMonth_ = month;
        runRows_ = 1;
    }

    // Where the dates far after the rest start: after the earliest gap of
    // more than twelve months that only a few rows lie beyond (at most
    // three, or a tenth of the dated rows; always fewer than half).
    // Nothing when there is no such gap.
    struct Gap {
        MonthIndex lastBefore;  // the latest month before the gap
        MonthIndex firstAfter;  // the first month of the far dates
    };
    std::optional<Gap> farGap();

    // The first and the last month with a dated row; nothing when none is.
    struct Span {
        MonthIndex first;
        MonthIndex last;
    };
    std::optional<Span> span();

private:
    void flush() {
        if (runRows_ > 0) rows_[runMonth_] += runRows_;
        runRows_ = 0;
    }

    std::map<MonthIndex, std::size_t> rows_;
    MonthIndex runMonth_ = 0;
    std::size_t runRows_ = 0;
};

}  // namespace tallyrise
