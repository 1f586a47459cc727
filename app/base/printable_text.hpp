#pragma once
// Text from a file or a command line, made safe to show. On a terminal a
// control character can retitle the window, recolour the text or move the
// cursor, and a line break can make one message look like two.
//
// printableText returns a copy of `text` in which
// - in a table cell, tab, line feed, vertical tab, form feed and carriage
//   return (the breaks of a multi-line cell) become one space each;
// - every other C0 control, DEL and every C1 control (U+0080 to U+009F)
//   becomes U+FFFD, and in a line the five above do too;
// - the bidirectional marks, embeddings, overrides and isolates (U+061C,
//   U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069), which make a line
//   read in another order than it is stored ("gnp.exe" shown as "exe.png"),
//   become U+FFFD;
// - every byte that is not part of valid UTF-8 becomes U+FFFD.
// Text without any of these comes back unchanged.
//
// quotedName is the form of a name quoted inside a message: printable as a
// line and cut after kMaxQuotedNameLength code points with "…", so that the
// message stays one readable line whatever the file holds.

#include <cstddef>
#include <string>
#include <string_view>

namespace tallyrise {

enum class TextPlace { line, cell };

// Whether a code point is a control or bidirectional formatting character
// that no display of a file's text should act on (the ones replaced above).
bool actsOnDisplay(char32_t c);

std::string printableText(std::string_view text, TextPlace place = TextPlace::line);

inline constexpr std::size_t kMaxQuotedNameLength = 200;

std::string quotedName(std::string_view name);

}  // namespace tallyrise
