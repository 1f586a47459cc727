#pragma once
// Which order, day or month first, a date column's dates such as 03/04/2024
// are read in, and what decided it: the user's choice, the column's other
// dates, the recognised export's known order, or a guess of day first.

#include <cstddef>
#include <optional>

#include "analysis/data_check.hpp"
#include "analysis/date_parsing.hpp"
#include "intake/row_source.hpp"

namespace tallyrise {

struct ColumnDateOrder {
    // The order parseDate is given: automatic when nothing decided, which
    // reads day first.
    DateOrder order = DateOrder::automatic;
    // For the data check, when a date of the column could be either.
    std::optional<DateOrderUse> use;
};

// `chosen` is the order set by hand, `layoutOrder` the recognised layout's;
// automatic for none. A choice by hand comes first, then the column's own
// votes (detectDateOrder), then the layout's order. Reads every cell of the
// column once, cheaply for dates that start with a year.
ColumnDateOrder decideDateOrder(const RowSource& rows, std::size_t column, DateOrder chosen,
                                DateOrder layoutOrder);

}  // namespace tallyrise
