/*
 * Decides for each payment row whether it counts as revenue, from its mode, type, status,
 * recurring and refunded cells, and tallies what was left out or counted by request. The
 * constructor settles which columns are usable; judge() then turns each cell into a Decision
 * through a small cache and combines them into a Verdict. Left-out rows are tallied inside
 * judge(), kept rows only when count() is called with their verdict. check() gathers the tallies
 * of both, so it is complete only after the last row.
 */
#include "analysis/row_meaning.hpp"

#include <algorithm>

#include "analysis/header_folding.hpp"
#include "analysis/key_text.hpp"
#include "analysis/row_screening.hpp"
#include "analysis/row_values.hpp"

namespace tallyrise {
namespace {

// Folds the values as the cells are folded, so that they compare equal, and sorts them because
// holds() does a binary search.
std::vector<std::string> foldedSorted(const std::vector<std::string>& values) {
    std::vector<std::string> folded;
    folded.reserve(values.size());
    for (const std::string& value : values) folded.push_back(foldValueText(value));
    std::sort(folded.begin(), folded.end());
    return folded;
}

bool holds(const std::vector<std::string>& sorted, const std::string& key) {
    return std::binary_search(sorted.begin(), sorted.end(), key);
}

// Whether a refunded column holds amounts, by its header: "Amount
// Refunded", "Refunded Amount". Flags ("Refunded?", "Fully Refunded?") and
// ids ("Refunded Transaction ID") read as amounts would make 1 of a "yes".
bool namesAmount(std::string_view header) {
    const std::string folded = foldHeaderText(header);
    return folded.find("amount") != std::string::npos || folded.find("betrag") != std::string::npos ||
           folded.find("importe") != std::string::npos || folded.find("montant") != std::string::npos;
}

}  // namespace

// Finds or creates the tally line of a folded key and returns its position. Spellings that fold
// alike share one line, which keeps the text seen first. Once kTalliedValues lines exist, a new
// key gets -1, while known keys are still found.
std::ptrdiff_t ValueRowsTally::entry(std::string_view text, const std::string& key, LeftOutReason meaning,
                                     bool counted) {
    if (const auto found = index_.find(key); found != index_.end()) return std::ptrdiff_t(found->second);
    if (values_.size() >= kTalliedValues) return -1;
    index_.emplace(key, values_.size());
    values_.push_back({std::string(text), key, meaning, counted, {}, {}});
    return std::ptrdiff_t(values_.size() - 1);
}

void ValueRowsTally::add(std::ptrdiff_t entry, std::size_t fileRow, double amount) {
    // A negative entry has no line of its own, so its rows and amount go into one common sum
    // without example rows.
    MoneyRows& money = entry < 0 ? beyond_ : values_[std::size_t(entry)].money;
    ++money.rows;
    money.amount += amount;
    if (entry >= 0)
        if (std::vector<std::size_t>& rows = values_[std::size_t(entry)].firstRows; rows.size() < kLeftOutExamples)
            rows.push_back(fileRow);
}

ValueList ValueRowsTally::list() const {
    // A line can exist without rows: statusDecision() creates it before judge() has looked at the
    // mode, and a test row then leaves without being added to it.
    std::vector<const ValueRows*> seen;
    for (const ValueRows& value : values_)
        if (value.money.rows > 0) seen.push_back(&value);
    // Most rows first; the stable sort keeps values with equal row counts in the order they were
    // first seen.
    std::stable_sort(seen.begin(), seen.end(),
                     [](const ValueRows* a, const ValueRows* b) { return a->money.rows > b->money.rows; });
    ValueList list;
    // Starts from the sum of the untallied values; the values past kListedValues are added to it
    // below, so no tallied row drops out of the totals.
    list.others = beyond_;
    for (const ValueRows* value : seen) {
        if (list.values.size() < kListedValues) {
            list.values.push_back(*value);
            continue;
        }
        list.others.rows += value->money.rows;
        list.others.amount += value->money.amount;
    }
    return list;
}

// The status column to check is kept only when there is no real status column, so at most one of
// the two is set and cells.status has one meaning per file.
RowMeaning::RowMeaning(const RowSource& rows, std::optional<std::size_t> status,
                       std::optional<std::size_t> statusToCheck, const MeaningColumns& columns,
                       const CountedAnyway& counted, DecimalMark mark, DataCheckTally& tally)
    : status_(status),
      statusToCheck_(status ? std::nullopt : statusToCheck),
      columns_(columns),
      countedStatuses_(foldedSorted(counted.statuses)),
      countedTypes_(foldedSorted(counted.types)),
      countOneOff_(counted.oneOff),
      mark_(mark),
      tally_(tally) {
    columns_.refundedHoldsAmounts = columns.refunded && namesAmount(rows.headers()[*columns.refunded]);
    // A recurring column is evidence only where the file fills it: an
    // export whose subscription column is blank on every row does not use
    // it, and reading each blank as a one-off sale would leave out
    // everything. The check names such a column instead.
    if (columns.recurring) {
        recurringHeader_ = rows.headers()[*columns.recurring];
        recurringUsed_ = columns.blankRecurringIsOneOff;
        // With a word to look for, the column is used once a row holds it:
        // tags fill the column on orders of every kind.
        if (!recurringUsed_)
            forEachCell(rows, *columns.recurring, [&](std::string_view cell, std::size_t) {
                const std::string key = foldValueText(cell);
                // Without a word, any filled cell proves the column is used, even one with a
                // one-off word. Each call overwrites the flag, so the scan has to end at the first
                // hit, which the false returned below asks for.
                recurringUsed_ = columns.recurringWord.empty() ? !key.empty() : marksRecurring(key);
                return !recurringUsed_;
            });
    }
}

// Remembers the decisions for the last few distinct texts, since columns like these repeat a few
// values. This works because a decision depends only on the text and on settings fixed in the
// constructor. The reference returned points into the cache and holds until its slot is reused.
const RowMeaning::Decision& RowMeaning::decide(Recent& recent, std::string_view text,
                                               Decision (RowMeaning::*how)(std::string_view)) {
    for (std::size_t i = 0; i < recent.known; ++i)
        if (sameText(recent.texts[i], text)) return recent.decisions[i];
    // Slots are refilled in turn, oldest first; `known` stops the search from reading slots that
    // were never filled.
    const std::size_t slot = recent.next++ % Recent::kSlots;
    recent.known = std::max(recent.known, slot + 1);
    recent.texts[slot].assign(text);
    return recent.decisions[slot] = (this->*how)(text);
}

RowMeaning::Decision RowMeaning::statusDecision(std::string_view text) {
    const std::string key = foldValueText(text);
    const StatusMeaning meaning = statusMeaning(key);
    Decision decision;
    // A column that is only checked can raise a warning but never leaves a row out.
    if (!status_) {
        decision.warn = meaning == StatusMeaning::notThrough;
        return decision;
    }
    // A blank status counts: an export with a status column fills it on
    // every payment, so a blank is more likely a hand-made row than an
    // unpaid one. The check counts such rows.
    decision.blank = key.empty();
    decision.partlyRefunded = meaning == StatusMeaning::partlyRefunded;
    if (key.empty() || meaning == StatusMeaning::wentThrough || meaning == StatusMeaning::partlyRefunded)
        return decision;
    const LeftOutReason reason =
        meaning == StatusMeaning::notThrough ? LeftOutReason::notPaid : LeftOutReason::unknownStatus;
    // A value the settings count anyway still gets an entry, so count() can list it, but neither
    // leaves the row out nor warns.
    const bool counted = holds(countedStatuses_, key);
    decision.entry = statuses_.entry(text, key, reason, counted);
    if (!counted) {
        decision.leftOut = reason;
        decision.warn = reason == LeftOutReason::notPaid;
    }
    return decision;
}

RowMeaning::Decision RowMeaning::typeDecision(std::string_view text) {
    const std::string key = foldValueText(text);
    const TypeMeaning meaning = rowTypeMeaning(key);
    Decision decision;
    if (key.empty() || meaning == TypeMeaning::sale) return decision;
    // When the column is not known to hold row types, an unfamiliar word is no evidence; only
    // words that clearly name something other than a sale are acted on.
    if (!columns_.rowTypeKnown && !namesNoSale(key)) return decision;
    const LeftOutReason reason = meaning == TypeMeaning::notSale ? LeftOutReason::notSale : LeftOutReason::unknownType;
    const bool counted = holds(countedTypes_, key);
    decision.entry = types_.entry(text, key, reason, counted);
    if (!counted) decision.leftOut = reason;
    return decision;
}

RowMeaning::Decision RowMeaning::modeDecision(std::string_view text) {
    Decision decision;
    if (meansTestMode(foldValueText(text))) decision.leftOut = LeftOutReason::testMode;
    return decision;
}

RowMeaning::Decision RowMeaning::recurringDecision(std::string_view text) {
    // A blank cell marks a one-off sale in a column the file fills: no
    // subscription id, no recurrence. Any other text (an id, "monthly",
    // "true") marks the row recurring, unless it is a one-off word.
    const std::string key = foldValueText(text);
    Decision decision;
    // In an unused column every blank would read as one-off, so the flag must be tested first.
    if (recurringUsed_ && !marksRecurring(key)) decision.leftOut = LeftOutReason::oneOff;
    return decision;
}

bool RowMeaning::marksRecurring(const std::string& key) const {
    if (!columns_.recurringWord.empty()) return key.find(columns_.recurringWord) != std::string::npos;
    return !key.empty() && !meansOneOff(key);
}

RowMeaning::Verdict RowMeaning::judge(const MeaningCells& cells, std::size_t fileRow, double amount) {
    Verdict verdict;
    verdict.fileRow = fileRow;
    const auto leaveOut = [&](LeftOutReason reason, std::string_view text) {
        tally_.leaveOut(reason, fileRow, text);
        verdict.leftOut = true;
        return verdict;
    };

    const bool statusRead = status_ || statusToCheck_;
    const std::string_view statusText = cells.status;
    // The pointer stays valid through the decisions below because each column has its own cache.
    const Decision* status = statusRead ? &decide(recentStatus_, statusText, &RowMeaning::statusDecision) : nullptr;
    // Noted before any column can leave the row out, so the warning also covers test rows.
    if (status && status->warn) tally_.noteNotPaidStatus(statusText);

    // The order of the columns settles the reason: the first one that rejects the row returns, so
    // a test row with a failed status is tallied as test mode only.
    if (columns_.mode) {
        const std::string_view text = cells.mode;
        if (decide(recentMode_, text, &RowMeaning::modeDecision).leftOut) {
            ++testMode_.rows;
            testMode_.amount += amount;
            return leaveOut(LeftOutReason::testMode, text);
        }
    }
    if (columns_.rowType) {
        const std::string_view text = cells.rowType;
        const Decision& type = decide(recentType_, text, &RowMeaning::typeDecision);
        if (type.leftOut) {
            types_.add(type.entry, fileRow, amount);
            return leaveOut(*type.leftOut, text);
        }
        verdict.typeEntry = type.entry;
    }
    if (status_) {
        if (status->leftOut) {
            statuses_.add(status->entry, fileRow, amount);
            return leaveOut(*status->leftOut, statusText);
        }
        verdict.statusEntry = status->entry;
        verdict.blankStatus = status->blank;
        verdict.partlyRefunded = status->partlyRefunded;
    }
    if (columns_.recurring) {
        const std::string_view text = cells.recurring;
        if (decide(recentRecurring_, text, &RowMeaning::recurringDecision).leftOut) {
            if (!countOneOff_) {
                ++oneOff_.rows;
                oneOff_.amount += amount;
                return leaveOut(LeftOutReason::oneOff, text);
            }
            verdict.oneOff = true;
        }
    }
    if (columns_.refundedHoldsAmounts) {
        // A payment refunded in part may say so only by its refunded amount;
        // some exports write that amount negative.
        const double refunded = parseAmount(cells.refunded, mark_).value_or(0);
        // "-12.50" and "12.50" both give 12.5. A cell that cannot be read gives 0, which leaves
        // partlyRefunded as the status set it.
        verdict.refunded = refunded < 0 ? -refunded : refunded;
        if (refunded != 0) verdict.partlyRefunded = true;
    }
    return verdict;
}

// Only for rows that judge() kept: a row left out as one-off may already carry a status or type
// entry and would be tallied there as well.
void RowMeaning::count(const Verdict& verdict, double amount) {
    if (verdict.statusEntry >= 0) statuses_.add(verdict.statusEntry, verdict.fileRow, amount);
    if (verdict.typeEntry >= 0) types_.add(verdict.typeEntry, verdict.fileRow, amount);
    if (verdict.oneOff) {
        ++oneOff_.rows;
        oneOff_.amount += amount;
    }
    if (verdict.partlyRefunded) {
        ++partlyRefunded_.rows;
        partlyRefunded_.amount += amount;
        // This tests whether an amount was read, not whether it is above zero, so refunded_ stays
        // empty when the file has no refunded amounts and can be 0 when it has.
        if (verdict.refunded) refunded_ = refunded_.value_or(0) + *verdict.refunded;
    }
    if (verdict.blankStatus) ++blankStatus_;
}

RowMeaningCheck RowMeaning::check() const {
    RowMeaningCheck check;
    check.statuses = statuses_.list();
    check.types = types_.list();
    check.testMode = testMode_;
    check.oneOff = oneOff_;
    // countOneOff_ never changes between rows, so oneOff_ holds either only counted rows or only
    // left-out ones, and this flag tells which.
    check.oneOffCounted = countOneOff_ && oneOff_.rows > 0;
    if (columns_.recurring && !recurringUsed_) check.recurringUnused = recurringHeader_;
    check.partlyRefunded = partlyRefunded_;
    check.refunded = refunded_;
    check.blankStatus = blankStatus_;
    return check;
}

}  // namespace tallyrise
