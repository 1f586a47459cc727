#pragma once
// The report command's --explain and --customer-detail outputs: the
// customers behind one figure, and one customer's months and rows, in the
// text, json and csv formats. Customer keys come from the user's file and are
// written as every output writes the file's texts: printable in text,
// escaped in JSON, guarded against formulas in CSV.

#include <string>

#include "analysis/figure_explanation.hpp"
#include "analysis/report.hpp"

namespace tallyrise::cli {

// `format` is "text", "json" or "csv". In csv the last column is each
// customer's part, so that the column sums to the figure.
std::string explanationOutput(const AnalysisReport& report, const FigureExplanation& explained,
                              const std::string& format);

// In csv, the customer's counted rows: its months are its row of the table
// "MRR by customer".
std::string customerDetailOutput(const AnalysisReport& report, const CustomerDetail& detail,
                                 const std::string& format);

}  // namespace tallyrise::cli
