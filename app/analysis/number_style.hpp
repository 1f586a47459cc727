#pragma once
// How the interface of one language writes a number: its decimal and group
// marks, how the integer digits are grouped, where the percent sign goes and
// which minus it uses. The digits stay Western (0-9) in every language, so
// that a figure on screen reads as in the user's spreadsheet.
//
// The default style is the one every output of the tool writes ("9,960.00",
// "40.9%", "-7.9%"); the others serve the app's screens only.

#include <string>
#include <string_view>

namespace tallyrise {

struct NumberStyle {
    std::string decimalMark = ".";
    std::string groupMark = ",";
    // Digits in the group next to the decimal mark, and in each group before
    // it: 3 and 3 give "1,234,567"; 3 and 2 (Indian) give "12,34,567".
    int firstGroup = 3;
    int laterGroups = 3;
    // The fewest integer digits that are grouped at all: with 5, "9960,00"
    // stays whole while "12.345,00" is grouped.
    int groupedFrom = 4;
    // What stands before and after the digits of a percent: "40.9%",
    // "40,9 %" (with a no-break space), "%40,9".
    std::string percentBefore;
    std::string percentAfter = "%";
    // Before a negative figure (and before percentBefore).
    std::string minus = "-";
};

// The style of an interface language ("de", "pt", or with a region: "pt_BR",
// "de-AT"); the default style for English and for a language it does not know.
NumberStyle numberStyleFor(std::string_view languageCode);

}  // namespace tallyrise
