#pragma once
// The constant description of the one tool the application is: its input
// slot with the built-in sample, its column options and the month the report
// runs through, its screen texts and its analysis function. Nothing changes
// it at run time.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/report.hpp"
#include "intake/loaded_table.hpp"

namespace tallyrise {

// Slot id to loaded table; option id to value.
using TableMap = std::map<std::string, LoadedTablePtr>;
using OptionValues = std::map<std::string, std::string>;

// Takes the loaded tables and option values; returns the report or throws
// AnalysisError.
using AnalyzeFunction = std::function<AnalysisReport(const TableMap&, const OptionValues&)>;

enum class OptionKind { column, text, choice };

struct FileSlot {
    std::string id;
    std::string label;
    std::string hint;
    std::string sampleCsv;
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
};

struct ToolDefinition {
    std::string slug;
    std::string title;
    std::string tagline;
    std::string intro;
    std::string runLabel;
    std::string resultsTitle;
    std::string icon;  // name of the tool's icon asset
    std::vector<FileSlot> slots;
    std::vector<ToolOption> options;
    AnalyzeFunction analyze;

    const ToolOption* option(std::string_view id) const;
};

// The one tool definition of the application.
const ToolDefinition& tallyriseTool();

}  // namespace tallyrise
