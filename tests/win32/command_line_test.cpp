// The conversion of the command line into the UTF-8 arguments of the
// application's entry point, case by case. Prints one line per failing case
// and a closing count; exit code 1 when any case fails.
#include <cstdio>
#include <string>
#include <vector>

#include "base/command_line.hpp"

namespace {

// The expected list leaves out the program path, so a command line with nothing after it expects
// an empty list.
struct Case {
    const char* name;
    std::wstring commandLine;
    std::vector<std::string> expected;
};

// Quotes keep an empty argument visible: {"one", ""} prints as ["one" "" ]. An argument over 40
// bytes shrinks to its size, so the longest case prints [<32767 bytes> ] and a failure still fits
// on a line.
std::string describe(const std::vector<std::string>& arguments) {
    std::string text = "[";
    for (const std::string& argument : arguments) {
        if (argument.size() > 40) {
            text.append("<").append(std::to_string(argument.size())).append(" bytes> ");
        } else {
            text.append("\"").append(argument).append("\" ");
        }
    }
    return text + "]";
}

}  // namespace

int main() {
    // Must stay longer than the 32,767 units the last case expects back, or that case would no
    // longer reach the limit. Each x is one UTF-16 unit and one UTF-8 byte, so the limit in units
    // equals the expected length in bytes.
    const std::wstring longArgument(40000, L'x');
    const std::vector<Case> cases = {
        {"program path only", L"C:\\app\\tallyrise_app.exe", {}},
        {"program path dropped", L"tallyrise_app.exe one two", {"one", "two"}},
        {"accents, CJK and an emoji as UTF-8",
         L"app.exe \u00e9 \u65e5\u672c \U0001F600",
         {"\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac", "\xf0\x9f\x98\x80"}},
        {"quotes group and escape by the shell's rules",
         L"app.exe \"two words\" a\\\"b \"\"",
         {"two words", "a\"b", ""}},
        {"a lone surrogate empties only its own argument", L"app.exe a\xD800z ok \xDC00", {"", "ok", ""}},
        {"an argument is read up to 32,767 units", L"app.exe " + longArgument, {std::string(32767, 'x')}},
    };

    int failed = 0;
    for (const Case& testCase : cases) {
        const std::vector<std::string> actual =
            tallyrise::host::argumentsFromCommandLine(testCase.commandLine.c_str());
        // Compares count, order and bytes, so a dropped empty argument fails as well.
        if (actual != testCase.expected) {
            ++failed;
            std::printf("FAIL %s: got %s, expected %s\n", testCase.name, describe(actual).c_str(),
                        describe(testCase.expected).c_str());
        }
    }
    std::printf("command line: %d cases, %d failing\n", static_cast<int>(cases.size()), failed);
    return failed ? 1 : 0;
}
