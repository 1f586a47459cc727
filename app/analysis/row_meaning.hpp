#pragma once
// The payment pass's reading of what a row means beyond its payment: its
// mode, row type, status and recurring mark decide whether a payment with a
// readable date and an amount above 0 counts, and the data check learns
// which values left rows out, with their rows and amounts. The tallies are
// bounded whatever the file holds: a value is folded and looked up only when
// it is not one of the last few seen in its column, and at most kTalliedValues distinct values of a column
// are told apart.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/amount_parsing.hpp"
#include "analysis/data_check.hpp"
#include "intake/row_source.hpp"

namespace tallyrise {

class DataCheckTally;

// The columns besides the status that say what a row is; nothing for a
// role the table has no column for.
struct MeaningColumns {
    std::optional<std::size_t> rowType;
    // The row types are the recognised export's, whose words are known, so
    // a type of no known kind is left out and listed. A column found by its
    // header alone may hold anything ("Type": a plan, a product), so only a
    // value that as a whole names a row that is no sale (namesNoSale)
    // leaves rows out.
    bool rowTypeKnown = false;
    std::optional<std::size_t> recurring;
    // From the recognised export: the word that marks a subscription in the
    // recurring column (empty: any text does), and whether a column blank
    // on every row still marks one-off sales.
    std::string_view recurringWord;
    bool blankRecurringIsOneOff = false;
    std::optional<std::size_t> refunded;
    bool refundedHoldsAmounts = false;  // the refunded column holds amounts rather than a flag or an id
    std::optional<std::size_t> mode;
};

// The cells of one row that RowMeaning reads, "" for a column it has not:
// `status` is the chosen status column's, or when none is chosen the
// column whose statuses are only warned about.
struct MeaningCells {
    std::string_view status;
    std::string_view rowType;
    std::string_view recurring;
    std::string_view refunded;
    std::string_view mode;
};

// What the user counts although the file says otherwise. Values are
// compared folded (foldValueText), so they may be given as the file writes
// them or folded.
struct CountedAnyway {
    std::vector<std::string> statuses;
    std::vector<std::string> types;
    bool oneOff = false;  // one-off sales count as recurring revenue
};

// At most this many distinct values of a column get an entry of their own;
// the rows of the values after them are added to the others.
inline constexpr std::size_t kTalliedValues = 1000;

// Status or type values with their rows, amounts and first rows, by folded value.
class ValueRowsTally {
public:
    // The entry of the folded key, made with the cell text when first seen;
    // -1 once kTalliedValues entries exist.
    std::ptrdiff_t entry(std::string_view text, const std::string& key, LeftOutReason meaning, bool counted);
    // A row of the entry (or of the others for -1).
    void add(std::ptrdiff_t entry, std::size_t fileRow, double amount);
    // The entries with rows, most rows first (equal counts in the order first
    // seen), cut at kListedValues with the rest added to the others.
    ValueList list() const;

private:
    std::map<std::string, std::size_t, std::less<>> index_;  // ordered: a file cannot pile its values on one bucket
    std::vector<ValueRows> values_;
    MoneyRows beyond_;
};

class RowMeaning {
public:
    // `status`: the chosen status column, which decides; `statusToCheck`,
    // when none is chosen, a column whose statuses that mean not paid are
    // only warned about. The refunded column's amounts read with `mark`.
    // Left-out rows are tallied into `tally`. `rows` gives the headers, and
    // the recurring column's cells until one shows the column is used.
    RowMeaning(const RowSource& rows, std::optional<std::size_t> status, std::optional<std::size_t> statusToCheck,
               const MeaningColumns& columns, const CountedAnyway& counted, DecimalMark mark, DataCheckTally& tally);

    // What judge found about a row that it let through, for count().
    struct Verdict {
        bool leftOut = false;
        std::size_t fileRow = 0;
        std::ptrdiff_t statusEntry = -1;  // a status counted anyway
        std::ptrdiff_t typeEntry = -1;    // a type counted anyway
        bool oneOff = false;              // a one-off sale counted anyway
        bool partlyRefunded = false;
        std::optional<double> refunded;   // the refunded cell's amount, where that column holds amounts
        bool blankStatus = false;
    };

    // Judges a row with a readable date and an amount above 0: left out as
    // a test payment, then by its type, then by its status, then as a
    // one-off sale, with the first reason that applies (the reason, its
    // deciding cell and the value's amount are tallied); else it may count.
    Verdict judge(const MeaningCells& cells, std::size_t fileRow, double amount);
    // A row judge let through that the pass counted.
    void count(const Verdict& verdict, double amount);

    // What the columns said, for the data check.
    RowMeaningCheck check() const;

private:
    // What one cell value decides.
    struct Decision {
        std::optional<LeftOutReason> leftOut;
        std::ptrdiff_t entry = -1;  // for a value left out or counted anyway
        bool partlyRefunded = false;
        bool blank = false;
        bool warn = false;  // a status that means not paid, for the data check's warning
    };
    // The decisions of the last few distinct values of a column, with their
    // texts (copies, as a row source's cells last only while a row is
    // handed over): exports repeat a handful of values row after row.
    struct Recent {
        static constexpr std::size_t kSlots = 4;
        std::string texts[kSlots];
        Decision decisions[kSlots];
        std::size_t known = 0;
        std::size_t next = 0;
    };
    const Decision& decide(Recent& recent, std::string_view text, Decision (RowMeaning::*how)(std::string_view));
    Decision statusDecision(std::string_view text);
    Decision typeDecision(std::string_view text);
    Decision modeDecision(std::string_view text);
    Decision recurringDecision(std::string_view text);
    // Whether a folded recurring cell marks a subscription.
    bool marksRecurring(const std::string& key) const;

    std::optional<std::size_t> status_;
    std::optional<std::size_t> statusToCheck_;
    MeaningColumns columns_;
    bool recurringUsed_ = false;
    std::string recurringHeader_;
    std::vector<std::string> countedStatuses_;  // folded, sorted
    std::vector<std::string> countedTypes_;
    bool countOneOff_ = false;
    DecimalMark mark_;
    DataCheckTally& tally_;

    Recent recentStatus_, recentType_, recentMode_, recentRecurring_;
    ValueRowsTally statuses_, types_;
    MoneyRows testMode_, oneOff_, partlyRefunded_;
    std::optional<double> refunded_;
    std::size_t blankStatus_ = 0;
};

}  // namespace tallyrise
