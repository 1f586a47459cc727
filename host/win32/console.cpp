/*
 * Gives a windowed program somewhere to write: one function attaches or creates a console, the
 * other sends bytes to a standard stream, opening the console by name if that stream has no
 * handle.
 */
#include "console.hpp"

#include <windows.h>

#include <cstdio>
#include <io.h>
#include <iostream>

#include "ui/engine/tallyrise_engine.h"

namespace tallyrise::host {
namespace {

void createConsole() {
    if (!AllocConsole()) return;
    FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stdout) != 0) _dup2(_fileno(stdout), 1);
    if (freopen_s(&reopened, "CONOUT$", "w", stderr) != 0) _dup2(_fileno(stdout), 2);
    // The C++ streams and the engine's are brought into line only after stdout and stderr have
    // been reopened.
    std::ios::sync_with_stdio();
    tallyriseEngineResyncOutputStreams();
}

}  // namespace

void attachConsoleIfAny() {
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) createConsole();
}

bool writeToStandardStream(DWORD stream, std::string_view text) {
    HANDLE handle = GetStdHandle(stream);
    HANDLE console = INVALID_HANDLE_VALUE;
    // Started from a console without redirection, a GUI program has no
    // standard handles even once attached: the console is opened by name.
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
        console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              0, nullptr);
        if (console == INVALID_HANDLE_VALUE) return false;
        handle = console;
    }
    bool written = true;
    while (written && !text.empty()) {
        DWORD count = 0;
        // A write may take only part of the text, so the loop goes on with the rest. Success with
        // a count of 0 ends it as a failure, as it would otherwise repeat forever.
        written = WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &count, nullptr) && count > 0;
        text.remove_prefix(count);
    }
    // Only the handle opened here is closed; a standard handle stays open for the rest of the
    // process.
    if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
    return written;
}

}  // namespace tallyrise::host
