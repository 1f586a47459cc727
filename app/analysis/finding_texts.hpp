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

// The title and detail of a kind with its placeholders; empty for a general
// finding, whose texts are its own.
FindingTexts findingTexts(FindingKind kind);

// The text with each {name} of the arguments replaced by the argument as the
// outputs write it; placeholders without an argument stay as they are.
std::string filledText(std::string_view text, const std::vector<FindingArg>& args);

// A finding of the kind, its title and detail filled in from the arguments.
Finding makeFinding(Severity severity, FindingKind kind, std::vector<FindingArg> args);

}  // namespace tallyrise
