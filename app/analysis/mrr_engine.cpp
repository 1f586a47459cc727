#include "analysis/mrr_engine.hpp"

// Placeholder until the MRR engine lands.
namespace tallyrise {
AnalysisReport analyzePayments(const TableMap&, const OptionValues&) {
    throw AnalysisError("The analysis is not available yet.");
}
}  // namespace tallyrise
