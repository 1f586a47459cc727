/*
 * Adds up rows and amounts per currency code, then reports either the single code or every share,
 * largest amount first.
 */
#include "analysis/currency_tally.hpp"

#include <algorithm>


namespace tallyrise {

void CurrencyTally::addAnother(std::string_view code, double amount) {
    auto found = index_.find(code);
    if (found == index_.end()) {
        // The position is the size before the push_back, so the index entry must come first.
        found = index_.emplace(std::string(code), shares_.size()).first;
        shares_.push_back({std::string(code), 0, 0});
    }
    last_ = found->second;
    ++shares_[last_].rows;
    shares_[last_].amount += amount;
}

void CurrencyTally::finishInto(DataCheck& check) const {
    if (shares_.size() == 1) {
        check.currency = shares_.front().code;
        return;
    }
    check.currencyShares = shares_;
    // Stable, so codes with equal amounts stay in the order first seen.
    std::stable_sort(check.currencyShares.begin(), check.currencyShares.end(),
                     [](const CurrencyShare& a, const CurrencyShare& b) { return a.amount > b.amount; });
}

}  // namespace tallyrise
