/*
 * Turns a data check in which no row counted into one English message, and builds the exception
 * that carries both. The message is chosen in three steps: a fixed sentence when only dates and
 * amounts failed, a sentence of its own when a single reason covers everything, and otherwise a
 * list of reasons by size. The last two name a status or type from the file when one value alone
 * explains a reason's rows. The helpers share no state and only read the check, so its reasons and
 * its lists of values must be filled in beforehand.
 */
#include "analysis/nothing_counted.hpp"

#include <algorithm>
#include <utility>
#include <vector>

#include "analysis/number_format.hpp"
#include "base/printable_text.hpp"

namespace tallyrise {
namespace {

// At most this many reasons are named; the rest are summed.
constexpr std::size_t kNamedReasons = 4;

// The reasons that judge what a readable payment meant, as opposed to
// whether its date and amount could be read.
bool judgesMeaning(LeftOutReason reason) { return reason >= LeftOutReason::testMode; }

// The value that decided every row of a reason, when a single one did.
const ValueRows* onlyValue(const DataCheck& check, const LeftOutRows& rows) {
    // Two reasons look in the statuses and all others in the types. part() asks for every reason,
    // but uses the answer only for those that a status or type decides.
    const bool status = rows.reason == LeftOutReason::notPaid || rows.reason == LeftOutReason::unknownStatus;
    const ValueList& list = status ? check.rowMeaning.statuses : check.rowMeaning.types;
    const ValueRows* only = nullptr;
    for (const ValueRows& value : list.values) {
        if (value.meaning != rows.reason || value.counted) continue;
        // A second value with this meaning ends the search, since no single one can then stand for
        // all the rows.
        if (only) return nullptr;
        only = &value;
    }
    // The row counts must agree as well: if 12 rows were left out but the one listed value covers
    // 9, naming it would be wrong for the other 3. The pointer leads into `check` and is valid
    // only as long as that is.
    return only && only->money.rows == rows.count ? only : nullptr;
}

std::string quoted(const ValueRows& value) { return "\u201c" + quotedName(value.value) + "\u201d"; }

// " (Pending, Failed, Scheduled, ...)": the values that left out a reason's
// rows, most rows first; nothing when no value is listed for it.
std::string valuesOf(const DataCheck& check, LeftOutReason reason) {
    constexpr std::size_t kNamed = 3;
    const bool status = reason == LeftOutReason::notPaid || reason == LeftOutReason::unknownStatus;
    const ValueList& list = status ? check.rowMeaning.statuses : check.rowMeaning.types;
    std::string names;
    std::size_t named = 0;
    // Rows summed under `others` have no value to show here, so the list ends in an ellipsis even
    // when fewer than three names are written.
    bool more = list.others.rows > 0;
    // Nothing is sorted here: the names come in the order in which the check lists its values.
    for (const ValueRows& value : list.values) {
        if (value.meaning != reason || value.counted) continue;
        // Only a fourth matching value sets `more`, so exactly three values are written without an
        // ellipsis, unless `others` has rows.
        if (named == kNamed) {
            more = true;
            break;
        }
        names += (named++ > 0 ? ", " : "") + quotedName(value.value);
    }
    if (names.empty()) return {};
    return " (" + names + (more ? ", \u2026)" : ")");
}

// The part of "None of the 12 rows counts: ..." for one reason.
std::string part(const DataCheck& check, const LeftOutRows& rows) {
    const bool one = rows.count == 1;
    const std::string n = formatCount(rows.count);
    const ValueRows* value = onlyValue(check, rows);
    switch (rows.reason) {
    case LeftOutReason::noDate: return n + (one ? " has no date" : " have no date");
    case LeftOutReason::badDate:
        return n + (one ? " has a date that cannot be read" : " have dates that cannot be read");
    case LeftOutReason::noAmount: return n + (one ? " has no amount" : " have no amount");
    case LeftOutReason::badAmount:
        return n + (one ? " has an amount that cannot be read" : " have amounts that cannot be read");
    case LeftOutReason::zeroAmount: return n + (one ? " has an amount of 0" : " have an amount of 0");
    case LeftOutReason::negativeAmount:
        return n + (one ? " is a refund or a negative amount" : " are refunds or negative amounts");
    case LeftOutReason::testMode: return n + (one ? " is a test payment" : " are test payments");
    case LeftOutReason::notSale:
        if (value) return n + (one ? " is of the type " : " are of the type ") + quoted(*value) + ", no sale";
        return n + " are no sales by their type" + valuesOf(check, rows.reason);
    case LeftOutReason::unknownType:
        if (value)
            return n + (one ? " is of the type " : " are of the type ") + quoted(*value) + ", not known to be a sale";
        return n + " have types not known to be a sale" + valuesOf(check, rows.reason);
    case LeftOutReason::notPaid:
        // The status stands without quotation marks because it completes the sentence, as in "3
        // are Pending".
        if (value) return n + (one ? " is " : " are ") + quotedName(value->value);
        return n + " have statuses that say they did not go through" + valuesOf(check, rows.reason);
    case LeftOutReason::unknownStatus:
        if (value)
            return n + (one ? " has the status " : " have the status ") + quoted(*value) + ", not known to mean paid";
        return n + " have statuses not known to mean paid" + valuesOf(check, rows.reason);
    case LeftOutReason::oneOff: return n + (one ? " is a one-off sale" : " are one-off sales");
    case LeftOutReason::afterThrough:
        return n + (one ? " is dated after the report's last month" : " are dated after the report's last month");
    }
    // Reached only by a reason without a case above, which then shows as a bare count.
    return n;
}

// The sentence when every row was left out for one reason, where it has one.
std::string allForOneReason(const DataCheck& check, const LeftOutRows& rows) {
    const bool one = rows.count == 1;
    const std::string all = "All " + formatCount(rows.count);
    const ValueRows* value = onlyValue(check, rows);
    switch (rows.reason) {
    case LeftOutReason::testMode:
        return one ? "The only payment was made in test mode: no money moved."
                   : all + " payments were made in test mode: no money moved.";
    case LeftOutReason::oneOff:
        return one ? "The only payment is a one-off sale, which is no recurring revenue."
                   : all + " payments are one-off sales, which are no recurring revenue.";
    case LeftOutReason::notPaid:
        // An empty result sends the caller on to the list wording, where several statuses can be
        // named together.
        if (!value) return {};
        return one ? "The only payment is " + quotedName(value->value) + ": it did not go through."
                   : all + " payments are " + quotedName(value->value) + ": none went through.";
    case LeftOutReason::unknownStatus:
        if (!value) return {};
        return one ? "The only payment has the status " + quoted(*value) + ", which does not say it went through."
                   : all + " payments have the status " + quoted(*value) + ", which does not say they went through.";
    case LeftOutReason::notSale:
        if (!value) return {};
        return (one ? "The only row is of the type " : all + " rows are of the type ") + quoted(*value) +
               ", which is no sale.";
    case LeftOutReason::unknownType:
        if (!value) return {};
        return (one ? "The only row is of the type " : all + " rows are of the type ") + quoted(*value) +
               ", which is not known to be a sale.";
    // Of the reasons that judge meaning, only afterThrough ends here; five such rows give "None of
    // the 5 rows counts: 5 are dated after the report's last month."
    default: return {};
    }
}

}  // namespace

std::string nothingCountedMessage(const DataCheck& check) {
    // An empty list passes this test too, so a table without rows gets the fixed message. The test
    // compares positions in LeftOutReason: a new reason about dates or amounts must be declared
    // before testMode, or it would count as judging meaning.
    if (std::none_of(check.leftOut.begin(), check.leftOut.end(),
                     [](const LeftOutRows& rows) { return judgesMeaning(rows.reason); }))
        return kNoPaymentsMessage;
    if (check.leftOut.size() == 1)
        if (std::string sentence = allForOneReason(check, check.leftOut.front()); !sentence.empty()) return sentence;

    // Pointers let the reasons be sorted while the caller's check keeps its order.
    std::vector<const LeftOutRows*> reasons;
    for (const LeftOutRows& rows : check.leftOut) reasons.push_back(&rows);
    // Being stable, the sort leaves reasons with equal counts in the order the check gave them.
    std::stable_sort(reasons.begin(), reasons.end(),
                     [](const LeftOutRows* a, const LeftOutRows* b) { return a->count > b->count; });
    std::size_t total = 0;
    for (const LeftOutRows* rows : reasons) total += rows->count;
    std::string message = "None of the " + formatCount(total) + " rows counts: ";
    std::size_t rest = 0;
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        // Counts of 5, 3, 2, 1 and 1 make a total of 12; the first four are named and the fifth
        // goes into `rest`, so the message ends in ", 1 for another reason."
        if (i >= kNamedReasons) {
            rest += reasons[i]->count;
            continue;
        }
        if (i > 0) message += ", ";
        message += part(check, *reasons[i]);
    }
    if (rest > 0) message += ", " + formatCount(rest) + (rest == 1 ? " for another reason" : " for other reasons");
    message += ".";
    return message;
}

// The base class is initialized before the member, so the message is built from `check` before it
// is moved away. Later changes to dataCheck do not alter the message.
NothingCounted::NothingCounted(DataCheck check)
    : AnalysisError(nothingCountedMessage(check)), dataCheck(std::move(check)) {}

}  // namespace tallyrise
