#pragma once
// UTF-8 repair for text taken from a workbook (entry names, XML parts).

#include <string>
#include <string_view>

namespace tallyrise {

// True when `text` is well-formed UTF-8 (no overlongs, surrogates or code
// points past U+10FFFF). Does not allocate.
bool isValidUtf8(std::string_view text);

// `text` with every malformed sequence replaced by U+FFFD, one replacement per
// maximal ill-formed subpart, as browsers and ICU decode. Allocates the result.
std::string repairUtf8(std::string_view text);

}  // namespace tallyrise
