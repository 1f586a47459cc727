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

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace tallyrise::csv {

// Finds the delimiters, double quotes and line feeds of the text. A field
// is a dozen bytes on average, so rather than search afresh from each
// field's start, the stops of 64 bytes are found at once as a bit mask
// (one bit a byte), and each search takes the next bit at or after its
// start; a search that starts past the block (after a quoted run, say)
// takes the next block from there.
class StopFinder {
public:
    StopFinder(const char* end, char delimiter) : end_(end), delimiter_(delimiter) {}

    // The first stop in [p, end); end when there is none.
    const char* next(const char* p) {
        for (;;) {
            // Positions as numbers: p may lie before the block, which has none at first.
            const auto offset = reinterpret_cast<std::uintptr_t>(p) - reinterpret_cast<std::uintptr_t>(block_);
            if (offset < blockSize_) {
                const std::uint64_t ahead = stops_ & (~std::uint64_t{0} << offset);
                if (ahead != 0) return block_ + std::countr_zero(ahead);
                p = block_ + blockSize_;
            }
            if (p == end_) return end_;
            block_ = p;
            blockSize_ = std::min<std::size_t>(64, static_cast<std::size_t>(end_ - p));
            stops_ = blockSize_ == 64 ? stopsOfFull(p) : stopsOfPart(p, blockSize_);
        }
    }

private:
    std::uint64_t stopsOfFull(const char* p) const {
#if defined(__SSE2__) || defined(_M_X64)
        const __m128i quotes = _mm_set1_epi8('"');
        const __m128i lineFeeds = _mm_set1_epi8('\n');
        const __m128i delimiters = _mm_set1_epi8(delimiter_);
        std::uint64_t stops = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quotes), _mm_cmpeq_epi8(bytes, lineFeeds)),
                                              _mm_cmpeq_epi8(bytes, delimiters));
            stops |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm_movemask_epi8(hits))) << (16 * i);
        }
        return stops;
#else
        return stopsOfPart(p, 64);
#endif
    }

    std::uint64_t stopsOfPart(const char* p, std::size_t size) const {
        std::uint64_t stops = 0;
        for (std::size_t i = 0; i < size; ++i)
            if (p[i] == delimiter_ || p[i] == '"' || p[i] == '\n') stops |= std::uint64_t{1} << i;
        return stops;
    }

    const char* end_;
    char delimiter_;
    const char* block_ = nullptr;
    std::size_t blockSize_ = 0;  // bytes in the block: 64, fewer at the end of the text
    std::uint64_t stops_ = 0;    // bit i: block_[i] is a stop
};

enum class ScanStatus {
    complete,  // every record of the text was handed to the sink
    stopped,   // the sink asked to stop; it knows why
};

// The end of the record that goes on at `p`: the next line feed outside
// quotes, or the end of the text. `stops` finds quotes and line feeds.
inline const char* recordEndFrom(const char* p, const char* end, StopFinder& stops) {
    for (;;) {
        p = stops.next(p);
        if (p == end || *p == '\n') return p;
        const void* quote = std::memchr(p + 1, '"', static_cast<std::size_t>(end - p - 1));
        if (quote == nullptr) return end;
        p = static_cast<const char*>(quote) + 1;
    }
}

// Sink: field(std::string_view) for every field of a record, then
// endRecord(), which returns false to stop the scan. A sink with
// skipsRest() that returns true after a field is handed no more fields of
// that record: the scan goes straight to the record's end. A field that is one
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
    StopFinder stops(end, delimiter);
    StopFinder recordStops(end, '\n');  // quotes and line feeds, for skipping the rest of a record

    for (;;) {
        p = stops.next(p);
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
        // Most fields had no quotes: they are the slice since the field's start.
        const bool plain = !assembling && piece.data() == nullptr;
        std::string_view field(fieldStart, static_cast<std::size_t>(p - fieldStart));
        if (!plain) {
            addPiece(fieldStart, p);
            field = assembling ? std::string_view(assembled) : piece;
        }
        if (recordEnds && !field.empty() && field.back() == '\r') field.remove_suffix(1);
        sink.field(field);
        if (!plain) {
            assembled.clear();
            piece = {};
            assembling = false;
        }
        if constexpr (requires { sink.skipsRest(); }) {
            if (!recordEnds && sink.skipsRest()) {
                p = recordEndFrom(p + 1, end, recordStops);
                if (!sink.endRecord()) return ScanStatus::stopped;
                if (p == end) return ScanStatus::complete;
                fieldStart = ++p;
                continue;
            }
        }
        if (recordEnds && !sink.endRecord()) return ScanStatus::stopped;
        if (p == end) return ScanStatus::complete;
        fieldStart = ++p;
    }
}

}  // namespace tallyrise::csv
