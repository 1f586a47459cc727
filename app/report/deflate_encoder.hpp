#pragma once
// Raw DEFLATE (RFC 1951) encoding of the parts of a written workbook: one
// block of the fixed Huffman codes over greedy LZ77 matches. Exports are a
// few hundred kilobytes of repetitive XML at most, where this comes within a
// small factor of the best encoders while staying a page of code with no
// library to ship on every platform.
//
// Time is linear in the input: each position follows at most a fixed number
// of earlier positions with the same three bytes.

#include <string>
#include <string_view>

namespace tallyrise {

std::string deflateRaw(std::string_view bytes);

}  // namespace tallyrise
