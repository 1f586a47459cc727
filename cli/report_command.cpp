#include "commands.hpp"

// Placeholder until the report command lands.
namespace tallyrise::cli {
int runReportCommand(const Arguments&) { return usageError("'report' is not available yet"); }
}  // namespace tallyrise::cli
