/*
 * Holds the wording of the findings and fills in their arguments. findingTexts picks a title and
 * detail by kind, appendFilledText puts the arguments in place of the placeholders, and
 * findingTitle and findingDetail join the two steps. Placeholders and arguments meet by name
 * alone, so renaming one here without the code that makes the finding leaves braces in the output
 * instead of raising an error.
 */
#include "analysis/finding_texts.hpp"

#include <algorithm>

namespace tallyrise {

// The views point at string literals, so they stay valid after the returned pair is gone.
FindingTexts findingTexts(FindingKind kind) {
    switch (kind) {
    case FindingKind::partialMonth:
        return {"Data ends on {date}: {month} is not complete",
                "Its MRR, growth and the customers listed as stopped paying may change once the month is over."};
    // The text puts no percent sign after {n}, so the filled-in argument has to bring its own.
    case FindingKind::churnHigh:
        return {"Revenue churn is high",
                "On average {n} of MRR is lost each month to cancellations and downgrades. Healthy SaaS stays "
                "under 2\u20133%."};
    case FindingKind::customerStoppedPaying: return {"{customer} stopped paying", "Was {mrr} MRR last month."};
    case FindingKind::amountsMostlyNotPositive:
        return {"Most amounts are 0 or below",
                "{n} of {rows} rows have an amount of 0 or below and are left out. Refunds and fees are, but this "
                "many suggests the amount column holds something else, or that the file lists purchases rather "
                "than sales. Check the amount column."};
    case FindingKind::oneCustomer:
        return {"Every counted row names the same customer",
                "All {rows} counted rows belong to {customer}, so churn, retention and ARPA describe a single "
                "account. If the file holds many customers, choose the column that names them."};
    case FindingKind::manyWithoutCustomer:
        return {"Many counted rows have no customer",
                "{n} of {rows} counted rows have an empty customer cell and count together as one customer. "
                "Choose a column that names the customer on every row."};
    case FindingKind::paymentsLookYearly:
        return {"Some payments look yearly or quarterly",
                "{n} of {of} customers who paid more than once pay a quarter or a year apart, or once many times "
                "their usual amount. With no billing interval chosen, each payment counts as one month's MRR, so "
                "churn and reactivation run high. Choose the billing interval?"};
    // The same finding with a column to suggest. Its wording repeats the kind above up to the last
    // sentence, so a change to one belongs in both.
    case FindingKind::paymentsLookYearlyColumn:
        return {"Some payments look yearly or quarterly",
                "{n} of {of} customers who paid more than once pay a quarter or a year apart, or once many times "
                "their usual amount. With no billing interval chosen, each payment counts as one month's MRR, so "
                "churn and reactivation run high. The column {column} names billing periods: choose it as the "
                "billing interval?"};
    case FindingKind::oneRowEach:
        return {"Every customer has a single row",
                "{n} customers over {months} months, one row each: this looks like a list of subscriptions or "
                "customers rather than of payments, where customers who stay pay again. Check that the file is a "
                "payments export, or choose the billing interval if each row pays for a year."};
    case FindingKind::general: break;
    }
    // A general finding's title and detail go in verbatim: braces inside them are not filled from
    // other arguments.
    return {"{title}", "{detail}"};
}

std::string filledText(std::string_view text, const std::vector<FindingArg>& args) {
    std::string filled;
    // The extra 16 bytes are only headroom; longer arguments make the string grow.
    filled.reserve(text.size() + 16);
    appendFilledText(filled, text, args);
    return filled;
}

// Keeps what the buffer already holds. The text must not be a view into that same buffer, since
// appending can move its storage.
void appendFilledText(std::string& filled, std::string_view text, const std::vector<FindingArg>& args) {
    // One pass from the left: an argument's own text is never read again, so
    // a customer key holding "{mrr}" stays as it is.
    for (std::size_t at = 0; at < text.size();) {
        // Without an opening brace, close becomes npos as well, so the one test below covers both
        // a missing and an unclosed placeholder and copies the rest as it is. A '}' before any '{'
        // is plain text.
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            filled.append(text.substr(at));
            break;
        }
        // In "Was {mrr} MRR", open is 4 and close is 8, so the name is "mrr" and reading goes on
        // at 9. The name ends at the first '}', so "{a{b}" asks for "a{b" and not for "b".
        const std::string_view name = text.substr(open + 1, close - open - 1);
        // If two arguments share a name, the first one wins.
        const auto arg = std::find_if(args.begin(), args.end(), [&](const FindingArg& a) { return a.name == name; });
        filled.append(text.substr(at, open - at));
        if (arg == args.end())
            filled.append(text.substr(open, close + 1 - open));
        else
            filled.append(cellText(arg->value));
        // Continues past the closing brace whether or not an argument was found, so an unknown
        // placeholder cannot stall the loop.
        at = close + 1;
    }
}

std::string findingTitle(const Finding& finding) { return filledText(findingTexts(finding.kind).title, finding.args); }

std::string findingDetail(const Finding& finding) {
    return filledText(findingTexts(finding.kind).detail, finding.args);
}

}  // namespace tallyrise
