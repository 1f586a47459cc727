#include "analysis/finding_texts.hpp"

#include <algorithm>

namespace tallyrise {

FindingTexts findingTexts(FindingKind kind) {
    switch (kind) {
    case FindingKind::partialMonth:
        return {"Data ends on {date}: {month} is not complete",
                "Its MRR, growth and the customers listed as stopped paying may change once the month is over."};
    case FindingKind::churnHigh:
        return {"Revenue churn is high",
                "On average {n}% of MRR is lost each month to cancellations and downgrades. Healthy SaaS stays "
                "under 2\u20133%."};
    case FindingKind::customerStoppedPaying: return {"{customer} stopped paying", "Was {mrr} MRR last month."};
    case FindingKind::general: break;
    }
    return {"{title}", "{detail}"};
}

std::string filledText(std::string_view text, const std::vector<FindingArg>& args) {
    std::string filled;
    filled.reserve(text.size() + 16);
    // One pass from the left: an argument's own text is never read again, so
    // a customer key holding "{mrr}" stays as it is.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        if (close == std::string_view::npos) {
            filled.append(text.substr(at));
            break;
        }
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto arg = std::find_if(args.begin(), args.end(), [&](const FindingArg& a) { return a.name == name; });
        filled.append(text.substr(at, open - at));
        if (arg == args.end())
            filled.append(text.substr(open, close + 1 - open));
        else
            filled.append(cellText(arg->value));
        at = close + 1;
    }
    return filled;
}

std::string findingTitle(const Finding& finding) { return filledText(findingTexts(finding.kind).title, finding.args); }

std::string findingDetail(const Finding& finding) {
    return filledText(findingTexts(finding.kind).detail, finding.args);
}

}  // namespace tallyrise
