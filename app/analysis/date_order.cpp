#include "analysis/date_order.hpp"

#include <string>
#include <utility>

#include "analysis/row_screening.hpp"

namespace tallyrise {

ColumnDateOrder decideDateOrder(const RowSource& rows, std::size_t column, DateOrder chosen,
                                DateOrder layoutOrder) {
    DateOrderVote vote;
    // The first readable date whose order could be either, kept as text:
    // the source's cells last only while they are handed over.
    std::optional<RowExample> firstEither;
    forEachCell(rows, column, [&](std::string_view cell, std::size_t fileRow) {
        if (vote.see(cell) == DateEvidence::either && !firstEither && parseDate(cell, DateOrder::dmy))
            firstEither = RowExample{fileRow, std::string(cell)};
        return !(vote.settled() && firstEither);
    });
    ColumnDateOrder decided;
    DateOrderSource source = DateOrderSource::guess;
    if (chosen != DateOrder::automatic) {
        decided.order = chosen;
        source = DateOrderSource::chosen;
    } else if (vote.result() != DateOrder::automatic) {
        decided.order = vote.result();
        source = DateOrderSource::values;
    } else if (layoutOrder != DateOrder::automatic) {
        decided.order = layoutOrder;
        source = DateOrderSource::layout;
    }
    if (firstEither) {
        const std::string read = isoDate(*parseDate(firstEither->text, decided.order));
        decided.use = DateOrderUse{decided.order == DateOrder::mdy ? DateOrder::mdy : DateOrder::dmy, source,
                                   std::move(*firstEither), read};
    }
    return decided;
}

}  // namespace tallyrise
