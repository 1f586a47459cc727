#include "commands.hpp"

// Placeholder until the load command lands.
namespace tallyrise::cli {
int runLoadCommand(const Arguments&) { return usageError("'load' is not available yet"); }
}  // namespace tallyrise::cli
