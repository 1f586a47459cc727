#pragma once
// Character classes shared by the amount and date scanners. Cell text is
// UTF-8; the classes follow the patterns the scanners stand in for: "\d" and
// the letter classes are ASCII only, "\s" is the full set of white space of
// regular expressions (Unicode spaces and line terminators included), and "."
// is any character but a line terminator.

#include <cstddef>
#include <string_view>

namespace tallyrise::scan {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr char toLowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Length of the run of ASCII digits starting at `from`.
std::size_t digitRun(std::string_view text, std::size_t from);
// Length of the run of ASCII letters starting at `from`.
std::size_t letterRun(std::string_view text, std::size_t from);
// Value of a run of at most nine digits.
int digitsValue(std::string_view digits);

// Byte length of the white-space character ("\s") at `at`, 0 when there is none.
std::size_t whiteSpaceAt(std::string_view text, std::size_t at);
// Whether the text holds a line terminator (LF, CR, U+2028, U+2029): the
// characters "." does not match.
bool hasLineTerminator(std::string_view text);

}  // namespace tallyrise::scan
