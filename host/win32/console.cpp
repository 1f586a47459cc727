/*
 * Tries the parent's console first; only when that fails and a debugger is present does it
 * allocate one, then reopen stdout and stderr on it and resynchronise the C++ and engine streams.
 */
#include "console.hpp"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

#include "frame/engine/tallyrise_engine.h"

namespace tallyrise::host {
namespace {

void createConsole() {
    if (!AllocConsole()) return;
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stdout) != 0) _dup2(_fileno(stdout), 1);
    if (freopen_s(&reopened, "CONOUT$", "w", stderr) != 0) _dup2(_fileno(stdout), 2);
    std::ios::sync_with_stdio();
    tallyriseEngineResyncOutputStreams();
}

}  // namespace

void attachConsoleIfAny() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) createConsole();
}

}  // namespace tallyrise::host
