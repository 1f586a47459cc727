#pragma once
// Output for a GUI program: it has no console of its own.

#include <windows.h>

#include <string_view>

namespace tallyrise::host {

// Attaches to the console of the process that started this one. When there is
// none and a debugger is present, opens a console of its own and points the
// standard streams (the program's and the engine's) at it; otherwise output
// is discarded.
void attachConsoleIfAny();

// Writes text to a standard stream (STD_OUTPUT_HANDLE or STD_ERROR_HANDLE)
// as bytes, unchanged: to where it was redirected, else to the attached
// console. False when it could not be written, or there is nowhere to.
bool writeToStandardStream(DWORD stream, std::string_view text);

}  // namespace tallyrise::host
