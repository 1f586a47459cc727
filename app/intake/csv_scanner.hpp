#pragma once
// The record and field splitter behind parseCsv and the table loader; a
// template so that each caller's sink is inlined into the scanning loop.
//
// Rules: outside quotes a double quote opens quoting and is not stored, the
// delimiter ends a field, a line feed ends a record, anything else (a
// carriage return too) is kept. Inside quotes two double quotes store one,
// a single one closes quoting, anything else is kept. The end of the text
// ends the record whatever the state. One carriage return at the end of a
// record's last field is removed.

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tallyrise::csv {

// Finds the first byte in [p, end) that is the delimiter, a double quote or
// a line feed; end when there is none. Eight bytes at a time: a byte of the
// word equals c where (word ^ c*0x01..01) has a zero byte, and the lowest
// flagged byte of the zero-byte test is exact (false flags only appear above
// a true zero).
inline const char* findStop(const char* p, const char* const end, char delimiter) {
    constexpr std::uint64_t kOnes = 0x0101010101010101u;
    constexpr std::uint64_t kHighs = 0x8080808080808080u;
    const auto zeroBytes = [](std::uint64_t v) { return (v - kOnes) & ~v & kHighs; };
    if constexpr (std::endian::native == std::endian::little) {
        const std::uint64_t quotes = kOnes * '"';
        const std::uint64_t lineFeeds = kOnes * '\n';
        const std::uint64_t delimiters = kOnes * static_cast<unsigned char>(delimiter);
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            const std::uint64_t hits =
                zeroBytes(word ^ quotes) | zeroBytes(word ^ lineFeeds) | zeroBytes(word ^ delimiters);
            if (hits != 0) return p + (std::countr_zero(hits) >> 3);
            p += 8;
        }
    }
    while (p < end && *p != delimiter && *p != '"' && *p != '\n') ++p;
    return p;
}

enum class ScanStatus {
    complete,  // every record of the text was handed to the sink
    stopped,   // the sink asked to stop; it knows why
};

// Sink: field(std::string_view) for every field of a record, then
// endRecord(), which returns false to stop the scan. A field that is one
// piece of the text (unquoted, or quoted without a doubled quote or text
// beside the quotes) is a view into `text`; any other is assembled, and its
// view is valid only during the call.
template <class Sink>
ScanStatus scanRecords(std::string_view text, char delimiter, Sink& sink) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // A field's pieces: while there is one, it is a slice of the text; from
    // the second on (a doubled quote stores only one) they are assembled.
    std::string assembled;
    std::string_view piece;
    bool assembling = false;
    const auto addPiece = [&](const char* from, const char* to) {
        if (from == to) return;
        if (!assembling && piece.data() == nullptr) {
            piece = std::string_view(from, static_cast<std::size_t>(to - from));
            return;
        }
        if (!assembling) assembled.assign(piece);
        assembling = true;
        assembled.append(from, to);
    };
    const char* fieldStart = p;

    for (;;) {
        p = findStop(p, end, delimiter);
        if (p != end && *p == '"') {
            addPiece(fieldStart, p);
            ++p;
            // Inside quotes up to the closing quote; a doubled quote stays inside.
            for (;;) {
                const void* quote = std::memchr(p, '"', static_cast<std::size_t>(end - p));
                if (quote == nullptr) {  // never closed: the rest of the text is this field
                    addPiece(p, end);
                    p = end;
                    break;
                }
                const char* q = static_cast<const char*>(quote);
                addPiece(p, q);
                if (q + 1 < end && q[1] == '"') {
                    addPiece(q, q + 1);
                    p = q + 2;
                    continue;
                }
                p = q + 1;
                break;
            }
            fieldStart = p;
            continue;
        }
        // The delimiter, a line feed or the end of the text ends the field.
        const bool recordEnds = p == end || *p == '\n';
        addPiece(fieldStart, p);
        std::string_view field = assembling ? std::string_view(assembled) : piece;
        if (recordEnds && !field.empty() && field.back() == '\r') field.remove_suffix(1);
        sink.field(field);
        assembled.clear();
        piece = {};
        assembling = false;
        if (recordEnds && !sink.endRecord()) return ScanStatus::stopped;
        if (p == end) return ScanStatus::complete;
        fieldStart = ++p;
    }
}

}  // namespace tallyrise::csv
