#pragma once
// Version numbers of the update check: the running version and the rule that
// decides whether a published version is newer.
//
// A version text is split at every "." and "+"; only the first three parts
// count, each read as a decimal integer. A part that is not an integer (empty,
// a letter, a sign, a number too large for 64 bits) counts as 0, and so does a
// missing part. So "1.0.3+5" and "1.0.3.1" equal 1.0.3, "v1.0.4" is 0.0.4 and
// "1.0.10" is newer than "1.0.3". Pure functions; nothing allocates.

#include <string_view>

#include "tallyrise_version.h"

namespace tallyrise {

// The version of this build; the one header the host's version resource
// reads too.
inline constexpr std::string_view kRunningVersion = TALLYRISE_VERSION;

// Whether `candidate` is a higher version than `running`, comparing the first
// three number parts in order.
bool isNewerVersion(std::string_view candidate, std::string_view running = kRunningVersion);

// The version number a published version text starts with: up to three
// decimal numbers joined by dots, then "+" and a build of digits and dots if
// one follows. Empty when the text does not start with a digit. "2.<img ...>"
// gives "2", "1.0.4+7 (beta)" gives "1.0.4+7".
std::string_view leadingVersionNumber(std::string_view text);

// What the update check offers for a version file's trimmed text: its
// leading version number, when both the text and that number are newer than
// `running`; otherwise nothing (empty). Only digits, dots and "+" can reach
// the screen this way, whatever the server sent.
std::string_view offeredVersion(std::string_view text, std::string_view running = kRunningVersion);

}  // namespace tallyrise
