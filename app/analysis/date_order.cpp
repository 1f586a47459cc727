/*
 * Settles whether a column's ambiguous dates put the day or the month first. Each cell goes
 * through see(), which feeds the vote and keeps one example, and decide() then ranks the sources
 * and reads that example in the chosen order.
 */
#include "analysis/date_order.hpp"

#include <string>
#include <utility>

#include "analysis/row_screening.hpp"

namespace tallyrise {

void DateOrderDecision::see(std::string_view cell, std::size_t fileRow) {
    if (vote_.see(cell) != DateEvidence::either) return;
    sawEither_ = true;
    // Parsing here ensures the example is a readable date, which decide() relies on when it
    // dereferences its own parse.
    if (!firstEither_ && parseDate(cell, DateOrder::dmy)) firstEither_ = RowExample{fileRow, std::string(cell)};
}

ColumnDateOrder DateOrderDecision::decide() const {
    ColumnDateOrder decided;
    DateOrderSource source = DateOrderSource::guess;
    if (chosen_ != DateOrder::automatic) {
        decided.order = chosen_;
        source = DateOrderSource::chosen;
    } else if (vote_.result() != DateOrder::automatic) {
        decided.order = vote_.result();
        source = DateOrderSource::values;
    } else if (layoutOrder_ != DateOrder::automatic) {
        decided.order = layoutOrder_;
        source = DateOrderSource::layout;
    }
    if (firstEither_) {
        // 03/04/2024 becomes 2024-03-04 under mdy, otherwise 2024-04-03.
        const std::string read = isoDate(*parseDate(firstEither_->text, decided.order));
        decided.use = DateOrderUse{decided.order == DateOrder::mdy ? DateOrder::mdy : DateOrder::dmy, source,
                                   *firstEither_, read};
    }
    return decided;
}

ColumnDateOrder decideDateOrder(const RowSource& rows, std::size_t column, DateOrder chosen,
                                DateOrder layoutOrder) {
    DateOrderDecision decision(chosen, layoutOrder);
    forEachCell(rows, column, [&](std::string_view cell, std::size_t fileRow) {
        decision.see(cell, fileRow);
        // Returning false ends the pass early.
        return !decision.settled();
    });
    return decision.decide();
}

}  // namespace tallyrise
