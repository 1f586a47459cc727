#pragma once
// The data check's count of the currencies of the counted rows, with their
// amounts: the one currency the figures are in, or each one's share when
// amounts in several were added together.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/data_check.hpp"
#include "analysis/key_text.hpp"

namespace tallyrise {

class CurrencyTally {
public:
    // A counted payment: the text of its currency cell (empty when the row
    // names none) and its amount. Inline for the run of one code that most
    // exports are.
    void add(std::string_view code, double amount) {
        if (code.empty()) return;  // cells come trimmed
        if (last_ < shares_.size() && sameText(shares_[last_].code, code)) {
            ++shares_[last_].rows;
            shares_[last_].amount += amount;
            return;
        }
        addAnother(code, amount);
    }
    // Fills the check's currency, or its currencyShares when the rows name
    // several; empty cells are not a currency of their own.
    void finishInto(DataCheck& check) const;

private:
    void addAnother(std::string_view code, double amount);

    // code -> position in shares_; ordered, as a file can pile its texts on
    // one bucket of a hash table whose hash is known.
    std::map<std::string, std::size_t, std::less<>> index_;
    std::vector<CurrencyShare> shares_;  // in the order first seen
    std::size_t last_ = 0;               // the code added last: runs of one code skip the lookup
};

}  // namespace tallyrise
