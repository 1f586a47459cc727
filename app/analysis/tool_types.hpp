#pragma once
// The data a tool is described and driven by: its file slots, its options,
// the loaded tables by slot and the option values. Plain data below both the
// analysis and the interface, so either can name them.

#include <map>
#include <string>
#include <vector>

#include "intake/loaded_table.hpp"

namespace tallyrise {

// Slot id to loaded table; option id to value.
using TableMap = std::map<std::string, LoadedTablePtr>;
using OptionValues = std::map<std::string, std::string>;

enum class OptionKind { column, choice };

struct FileSlot {
    std::string id;
    std::string label;
    std::string hint;
    std::string sampleCsv;
    std::string sampleFileName;  // the name the built-in sample is shown under
};

// One value of a choice option with its label on screen (source language).
struct OptionChoice {
    std::string value;
    std::string label;

    bool operator==(const OptionChoice&) const = default;
};

struct ToolOption {
    std::string id;
    std::string label;
    std::string help;
    std::string defaultValue;
    std::string slot;
    OptionKind kind = OptionKind::column;
    std::vector<std::string> aliases;  // most typical first
    std::vector<OptionChoice> choices;
    bool optional = false;
    // The column only decides which rows count, it is not a field of a
    // payment; the command line's summaries leave it out.
    bool screensRows = false;
};

}  // namespace tallyrise
