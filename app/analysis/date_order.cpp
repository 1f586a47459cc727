#include "analysis/date_order.hpp"

#include "analysis/row_screening.hpp"

namespace tallyrise {

ColumnDateOrder decideDateOrder(const LoadedTable& table, std::size_t column, DateOrder chosen,
                                DateOrder layoutOrder) {
    DateOrderVote vote;
    std::optional<std::size_t> firstEither;  // the first readable date whose order could be either
    for (std::size_t r = 0; r < table.rowCount() && !(vote.settled() && firstEither); ++r) {
        const std::string_view cell = table.cell(r, column);
        if (vote.see(cell) == DateEvidence::either && !firstEither && parseDate(cell, DateOrder::dmy))
            firstEither = r;
    }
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
        const std::string_view text = table.cell(*firstEither, column);
        decided.use = DateOrderUse{decided.order == DateOrder::mdy ? DateOrder::mdy : DateOrder::dmy, source,
                                   {table.fileRow(*firstEither), std::string(text)},
                                   isoDate(*parseDate(text, decided.order))};
    }
    return decided;
}

}  // namespace tallyrise
