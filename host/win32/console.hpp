#pragma once
// Output for a GUI program: it has no console of its own.

namespace tallyrise::host {

// Attaches to the console of the process that started this one. When there is
// none and a debugger is present, opens a console of its own and points the
// standard streams (the program's and the engine's) at it; otherwise output
// is discarded.
void attachConsoleIfAny();

}  // namespace tallyrise::host
