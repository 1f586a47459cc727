/*
 * Maps each severity and tone to a fixed lower-case word by a switch; a value outside the
 * enumerators falls through to "info" or "neutral" instead of failing.
 */
#include "analysis/report.hpp"

namespace tallyrise {

std::string_view severityName(Severity severity) {
    switch (severity) {
    case Severity::high: return "high";
    case Severity::medium: return "medium";
    case Severity::low: return "low";
    case Severity::info: return "info";
    }
    return "info";
}

std::string_view toneName(Tone tone) {
    switch (tone) {
    case Tone::neutral: return "neutral";
    case Tone::good: return "good";
    case Tone::warn: return "warn";
    case Tone::bad: return "bad";
    }
    return "neutral";
}

}  // namespace tallyrise
