#pragma once
// The program's command-line arguments as UTF-8 texts for the application
// library's entry point.

#include <string>
#include <vector>

namespace tallyrise::host {

// Splits commandLine by the shell's rules and drops the first argument (the
// program path). Each argument is converted from UTF-16 to UTF-8; one holding
// an invalid UTF-16 sequence becomes an empty text, and at most its first
// 32,767 units are read. Returns an empty list when the line cannot be split.
std::vector<std::string> argumentsFromCommandLine(const wchar_t* commandLine);

// argumentsFromCommandLine over this process's command line.
std::vector<std::string> commandLineArguments();

}  // namespace tallyrise::host
