#pragma once
// Which order, day or month first, a date column's dates such as 03/04/2024
// are read in, and what decided it: the user's choice, the column's other
// dates, the recognised export's known order, or a guess of day first.

#include <cstddef>
#include <optional>
#include <string_view>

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

// The decision made one cell at a time, as a pass over the rows reads them.
// `chosen` is the order set by hand, `layoutOrder` the recognised layout's;
// automatic for none. A choice by hand comes first, then the column's own
// votes (detectDateOrder), then the layout's order.
class DateOrderDecision {
public:
    DateOrderDecision(DateOrder chosen, DateOrder layoutOrder) : chosen_(chosen), layoutOrder_(layoutOrder) {}
    // Sees the date column's cell of a row.
    void see(std::string_view cell, std::size_t fileRow);
    // No further cell can change the decision or its example.
    bool settled() const { return vote_.settled() && firstEither_.has_value(); }
    // Whether a cell could be read either way: only then does the order
    // change what any date reads as.
    bool sawEither() const { return sawEither_; }
    // The order known before any cell is seen, which a pass reads with
    // until the votes are in: the choice by hand, else the layout's.
    DateOrder before() const { return chosen_ != DateOrder::automatic ? chosen_ : layoutOrder_; }
    ColumnDateOrder decide() const;

private:
    DateOrder chosen_;
    DateOrder layoutOrder_;
    DateOrderVote vote_;
    bool sawEither_ = false;
    // The first readable date whose order could be either, kept as text:
    // the source's cells last only while they are handed over.
    std::optional<RowExample> firstEither_;
};

// The decision over every cell of the column, read ahead of a pass; stops
// as soon as the decision is settled.
ColumnDateOrder decideDateOrder(const RowSource& rows, std::size_t column, DateOrder chosen,
                                DateOrder layoutOrder);

}  // namespace tallyrise
