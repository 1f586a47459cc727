#pragma once
// Decoding the bytes of a delimited text file into UTF-8 text.

#include <string>
#include <string_view>

namespace tallyrise {

// The decoded text of a file. When the bytes already are well-formed UTF-8
// the text is a view into them (after any byte-order mark), so the bytes must
// outlive this value; otherwise it owns the converted text.
class DecodedText {
public:
    static DecodedText viewing(std::string_view text) { return DecodedText(text, {}, false); }
    static DecodedText owning(std::string text) { return DecodedText({}, std::move(text), true); }

    std::string_view text() const { return owns_ ? std::string_view(storage_) : view_; }
    bool ownsText() const { return owns_; }
    // The converted text, taken out of an owning value.
    std::string takeText() && { return std::move(storage_); }

private:
    DecodedText(std::string_view view, std::string storage, bool owns)
        : view_(view), storage_(std::move(storage)), owns_(owns) {}

    std::string_view view_;
    std::string storage_;
    bool owns_;
};

// Finds the encoding and yields UTF-8; never fails. In order:
//  - FF FE: UTF-16 little-endian from offset 2, pairs of bytes low first; a
//    final odd byte is ignored and an unpaired surrogate becomes U+FFFD;
//  - otherwise, after skipping an EF BB BF mark, well-formed UTF-8 as it is;
//  - otherwise every byte is the Latin-1 character of the same number.
DecodedText decodeText(std::string_view bytes);

}  // namespace tallyrise
