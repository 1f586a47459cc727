#pragma once
// The constant description of the one tool the application is: its input
// slot with the built-in sample, its column options and the month the report
// runs through, its screen texts and its analysis function. Nothing changes
// it at run time.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/mrr_engine.hpp"
#include "analysis/report.hpp"
#include "analysis/tool_types.hpp"

namespace tallyrise {

// Takes the loaded tables and option values; returns the report or throws
// AnalysisError.
using AnalyzeFunction = std::function<AnalysisReport(const TableMap&, const OptionValues&)>;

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

// Option values beyond the tool's options, which the data check sets: the
// statuses and the row types counted anyway (folded values, one a line),
// and "1" to count one-off sales as recurring revenue.
inline constexpr const char* kCountStatusOption = "countStatus";
inline constexpr const char* kCountTypeOption = "countType";
inline constexpr const char* kCountOneOffOption = "countOneOff";

// The engine's choices from option values: the key of each column option,
// the value of the option "through" ("" for any that is missing) and what
// is counted anyway.
PaymentColumns paymentColumnsOf(const OptionValues& options);

}  // namespace tallyrise
