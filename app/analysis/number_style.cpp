#include "analysis/number_style.hpp"

#include <array>

namespace tallyrise {
namespace {

// A no-break space keeps "40,9 %" on one line; French groups with the
// narrow one, as its typography (and every system locale) does.
constexpr const char* kNoBreakSpace = "\u00A0";
constexpr const char* kNarrowNoBreakSpace = "\u202F";
// A left-to-right mark before the minus keeps it on the left of Western
// digits inside right-to-left text.
constexpr const char* kLeftToRightMinus = "\u200E-";

struct LanguageStyle {
    std::string_view code;
    NumberStyle style;
};

NumberStyle commaDecimal(const char* groupMark, const char* percentAfter) {
    NumberStyle style;
    style.decimalMark = ",";
    style.groupMark = groupMark;
    style.percentAfter = percentAfter;
    return style;
}

NumberStyle indianGrouping() {
    NumberStyle style;
    style.laterGroups = 2;
    return style;
}

NumberStyle leftToRightMinus() {
    NumberStyle style;
    style.minus = kLeftToRightMinus;
    return style;
}

NumberStyle spanish() {
    NumberStyle style = commaDecimal(".", "\u00A0%");
    // Four-digit amounts stay whole in Spanish: "9960,00", "12.345,00".
    style.groupedFrom = 5;
    return style;
}

NumberStyle turkish() {
    NumberStyle style = commaDecimal(".", "");
    style.percentBefore = "%";
    return style;
}

// The languages whose style is not the default one. English, Japanese,
// Korean, Chinese and Swahili write numbers as the default does.
const std::array<LanguageStyle, 12>& languageStyles() {
    static const std::array<LanguageStyle, 12> styles = {{
        {"ar", leftToRightMinus()},
        {"bn", indianGrouping()},
        {"de", commaDecimal(".", "\u00A0%")},
        {"es", spanish()},
        {"fr", commaDecimal(kNarrowNoBreakSpace, "\u202F%")},
        {"hi", indianGrouping()},
        {"id", commaDecimal(".", "%")},
        {"pt", commaDecimal(".", "%")},
        {"ru", commaDecimal(kNoBreakSpace, "\u00A0%")},
        {"tr", turkish()},
        {"ur", leftToRightMinus()},
        {"vi", commaDecimal(".", "%")},
    }};
    return styles;
}

}  // namespace

NumberStyle numberStyleFor(std::string_view languageCode) {
    const std::string_view language = languageCode.substr(0, languageCode.find_first_of("_-"));
    for (const LanguageStyle& entry : languageStyles())
        if (entry.code == language) return entry.style;
    return {};
}

}  // namespace tallyrise
