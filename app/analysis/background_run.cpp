/*
 * Turns inline jobs on when the environment variable exists, whatever its value.
 */
#include "analysis/background_run.hpp"

#include <cstdlib>

namespace tallyrise {

bool inlineJobsEnabled() { return std::getenv("TALLYRISE_INLINE_JOBS") != nullptr; }

}  // namespace tallyrise
