#include "base/command_line.hpp"

#include <windows.h>
#include <shellapi.h>

#include <cwchar>

namespace tallyrise::host {
namespace {

// The longest argument Windows can pass: a whole command line is at most
// 32,767 UTF-16 units.
constexpr std::size_t kMaxArgumentUnits = 32767;

std::string utf8FromUtf16(const wchar_t* text) {
    const int length = static_cast<int>(wcsnlen(text, kMaxArgumentUnits));
    if (length == 0) return {};
    // WC_ERR_INVALID_CHARS makes a lone surrogate fail the conversion instead
    // of turning silently into U+FFFD.
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return {};
    std::string utf8(static_cast<std::size_t>(size), '\0');
    const int written =
        WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, length, utf8.data(), size, nullptr, nullptr);
    if (written != size) return {};
    return utf8;
}

}  // namespace

std::vector<std::string> argumentsFromCommandLine(const wchar_t* commandLine) {
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(commandLine, &count);
    if (!arguments) return {};
    std::vector<std::string> result;
    for (int i = 1; i < count; ++i) result.push_back(utf8FromUtf16(arguments[i]));
    LocalFree(arguments);
    return result;
}

std::vector<std::string> commandLineArguments() { return argumentsFromCommandLine(GetCommandLineW()); }

}  // namespace tallyrise::host
