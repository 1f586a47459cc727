#include "report_outputs.hpp"

#include "analysis/report.hpp"

// Placeholder until the output builders land.
namespace tallyrise::cli {
std::optional<std::string> reportAsCsv(const AnalysisReport&, std::size_t) {
    throw AnalysisError("CSV output is not available yet.");
}
std::string reportAsHtml(const AnalysisReport&) {
    throw AnalysisError("HTML output is not available yet.");
}
}  // namespace tallyrise::cli
