#pragma once
// Cutting a worksheet's text so its rows can be parsed a batch at a time (and
// the shared strings' text likewise, a batch of strings at a time): a whole
// part's tree takes six times its text and more, and is slow to walk; a
// batch's tree stays small and in cache.
//
// The cut is a proposal, found by scanning text, not by parsing it. The
// reader accepts it only when the skeleton parses with its sheetData element
// where the scan put it and empty, and every batch parses as a fragment; a
// cut inside a comment, CDATA section or attribute leaves some piece
// unterminated, so such a cut is always refused and the sheet is parsed whole.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrise {

struct SheetCut {
    std::string skeleton;              // the text with the content of sheetData left out
    std::size_t sheetDataName = 0;     // offset of the container's start tag name (sheetData) in skeleton
    std::vector<std::string_view> batches;  // the container's content, cut after items (rows)
};

// Where the content of the first element named `container` starts (just
// after its start tag), and where that tag's name starts, as cutContent finds
// them; nothing when the first such tag is an empty-element tag or none is
// found. A start found in a prefix of a text is the text's.
struct ContentStart {
    std::size_t nameStart;
    std::size_t contentStart;
};
std::optional<ContentStart> findContentStart(std::string_view text, std::string_view container);

// Where the last end tag named `container` at or after `from` starts, or npos.
std::size_t findContentEnd(std::string_view text, std::string_view container, std::size_t from);

// Proposes a cut of `text` (a worksheet part, as prepared for parsing) into
// batches of about `batchBytes`, or nothing when no non-empty sheetData
// element is found. Allocates the skeleton; the batches view `text`.
std::optional<SheetCut> cutSheet(std::string_view text, std::size_t batchBytes);

// The same for any container and item: the content of the first element
// named `container`, cut after end tags or empty-element tags of `item`.
std::optional<SheetCut> cutContent(std::string_view text, std::string_view container, std::string_view item,
                                   std::size_t batchBytes);

}  // namespace tallyrise
