#pragma once
// The commands of the tallyrise tool. Each takes the arguments after its
// name and returns the exit code: 0 done, 1 a file or analysis error (its
// message is the last line on standard error), 2 a usage error.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrise::cli {

using Arguments = std::vector<std::string>;

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

int runLoadCommand(const Arguments& arguments);
int runReportCommand(const Arguments& arguments);

// Prints "tallyrise: " + message and a pointer to --help on standard error;
// returns kExitUsage.
int usageError(const std::string& message);

// Prints the message as the last line on standard error; returns
// kExitFailure. Control characters from a file or an argument are replaced,
// so the line on the terminal is the whole message and nothing else.
int failure(std::string_view message);

// A usage problem found while a command runs; reported with kExitUsage.
struct UsageProblem {
    std::string message;
};

// Runs a command's work and reports what it throws the same way for every
// command: a UsageProblem as a usage error, a file or analysis error with its
// own message, running out of memory with outOfMemoryMessage, anything else
// after "tallyrise: ". Standard output is flushed before a failure's message,
// so what the command wrote comes out first. Returns the exit code.
int runCommand(const std::function<int()>& work, std::string_view outOfMemoryMessage);

}  // namespace tallyrise::cli
