#pragma once
// The texts of each kind of finding, in the source language, with a
// {placeholder} for each of its arguments. The engine fills them in for the
// outputs; the app translates the same texts from the kind and the
// arguments, so a finding reads the same in every language whatever its
// customer key.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/report.hpp"

namespace tallyrise {

struct FindingTexts {
    std::string_view title;
    std::string_view detail;
};

// The title and detail of a kind with its placeholders; a general finding's
// are its arguments {title} and {detail}.
FindingTexts findingTexts(FindingKind kind);

// The text with each {name} of the arguments replaced by the argument as the
// outputs write it; placeholders without an argument stay as they are.
std::string filledText(std::string_view text, const std::vector<FindingArg>& args);
// filledText added to the end of `out`: a writer of thousands of findings
// fills one buffer rather than a string each.
void appendFilledText(std::string& out, std::string_view text, const std::vector<FindingArg>& args);

// The finding's title and detail in the source language, as the outputs
// write them.
std::string findingTitle(const Finding& finding);
std::string findingDetail(const Finding& finding);

}  // namespace tallyrise
