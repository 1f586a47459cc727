#include "intake/inflate.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "base/huge_pages.hpp"

namespace tallyrise {
namespace {

// A decode table entry says what one bit pattern means:
//   bits 0-4   length of the code in bits (what the decoder consumes)
//   bits 5-7   kind
//   bits 8-12  extra bits after the code (lengths, distances), or the index
//              width of a sub-table
//   bits 16-31 value: a literal byte, a length or distance base, a code-length
//              symbol, or where a sub-table starts
// Codes no longer than the main table's index width sit in the main table,
// repeated for every pattern of the bits that follow them; longer codes go
// through a sub-table indexed by the bits after the main index.
enum Kind : std::uint32_t {
    kLiteral = 0u << 5,  // also a code-length symbol
    kLength = 1u << 5,
    kDistance = 2u << 5,
    kEndOfBlock = 3u << 5,
    kReserved = 4u << 5,  // literal/length 286-287 and distance 30-31 never occur
    kNoCode = 5u << 5,    // a pattern an incomplete code leaves unused
    kSubTable = 6u << 5,
};

constexpr std::uint32_t entry(std::uint32_t kind, std::uint32_t value, std::uint32_t extra = 0) {
    return kind | (extra << 8) | (value << 16);
}
constexpr unsigned codeLength(std::uint32_t e) { return e & 31u; }
constexpr std::uint32_t kindOf(std::uint32_t e) { return e & (7u << 5); }
constexpr unsigned extraBits(std::uint32_t e) { return (e >> 8) & 31u; }
constexpr std::uint32_t valueOf(std::uint32_t e) { return e >> 16; }
constexpr std::uint64_t lowBits(unsigned n) { return (std::uint64_t{1} << n) - 1; }

// Main table index widths: most literal/length codes are at most 10 bits long
// and most distance codes at most 8; the code-length code never passes 7.
constexpr unsigned kLitLenBits = 10;
constexpr unsigned kDistanceBits = 8;
constexpr unsigned kCodeLengthBits = 7;
// Room for the main table plus one sub-table per long code at most.
constexpr std::size_t kLitLenTableSize = (1u << kLitLenBits) + 288 * (1u << (15 - kLitLenBits));
constexpr std::size_t kDistanceTableSize = (1u << kDistanceBits) + 32 * (1u << (15 - kDistanceBits));

constexpr std::uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                           31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::uint16_t kDistanceBase[30] = {1,   2,   3,   4,   5,   7,    9,    13,   17,   25,
                                             33,  49,  65,  97,  129, 193,  257,  385,  513,  769,
                                             1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which the code-length code's own lengths are sent.
constexpr std::uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// What each symbol of the three alphabets means, without its code length.
constexpr auto kLitLenMeaning = [] {
    std::array<std::uint32_t, 288> m{};
    for (std::uint32_t s = 0; s < 256; ++s) m[s] = entry(kLiteral, s);
    m[256] = entry(kEndOfBlock, 0);
    for (std::uint32_t s = 257; s < 286; ++s) m[s] = entry(kLength, kLengthBase[s - 257], kLengthExtra[s - 257]);
    m[286] = m[287] = entry(kReserved, 0);
    return m;
}();
constexpr auto kDistanceMeaning = [] {
    std::array<std::uint32_t, 32> m{};
    for (std::uint32_t s = 0; s < 30; ++s) m[s] = entry(kDistance, kDistanceBase[s], kDistanceExtra[s]);
    m[30] = m[31] = entry(kReserved, 0);
    return m;
}();
constexpr auto kCodeLengthMeaning = [] {
    std::array<std::uint32_t, 19> m{};
    for (std::uint32_t s = 0; s < 19; ++s) m[s] = entry(kLiteral, s);
    return m;
}();

enum class Build { complete, incomplete, overSubscribed };

constexpr unsigned reverseBits(unsigned code, unsigned length) {
    unsigned reversed = 0;
    for (unsigned i = 0; i < length; ++i, code >>= 1) reversed = (reversed << 1) | (code & 1);
    return reversed;
}

// Builds the decode table of the canonical code given by lengths[0..count)
// (0 = symbol unused). Patterns an incomplete code leaves free decode as
// kNoCode. maxLength receives the longest length in use (0 for no code).
constexpr Build buildTable(const std::uint8_t* lengths, unsigned count, const std::uint32_t* meaning,
                           std::uint32_t* table, unsigned mainBits, unsigned& maxLength) {
    std::uint16_t perLength[16] = {};
    for (unsigned s = 0; s < count; ++s) ++perLength[lengths[s]];
    perLength[0] = 0;

    // Each length doubles the code space still free; taking more codes than
    // are free over-subscribes it.
    int left = 1;
    maxLength = 0;
    for (unsigned len = 1; len <= 15; ++len) {
        left = left * 2 - perLength[len];
        if (left < 0) return Build::overSubscribed;
        if (perLength[len] != 0) maxLength = len;
    }

    // Symbols in canonical order: by length, then by value.
    std::uint16_t start[16] = {};
    for (unsigned len = 1; len < 15; ++len) start[len + 1] = static_cast<std::uint16_t>(start[len] + perLength[len]);
    std::uint16_t sorted[288] = {};
    for (unsigned s = 0; s < count; ++s)
        if (lengths[s] != 0) sorted[start[lengths[s]]++] = static_cast<std::uint16_t>(s);

    const unsigned mainSize = 1u << mainBits;
    for (unsigned i = 0; i < mainSize; ++i) table[i] = entry(kNoCode, 0) | 1u;
    const unsigned subBits = maxLength > mainBits ? maxLength - mainBits : 0;
    unsigned nextSubTable = mainSize;

    unsigned code = 0;
    unsigned next = 0;
    for (unsigned len = 1; len <= maxLength; ++len, code <<= 1) {
        for (unsigned k = 0; k < perLength[len]; ++k, ++code) {
            const std::uint32_t e = meaning[sorted[next++]] | len;
            // Codes are sent most significant bit first, the stream is read
            // least significant bit first: index by the reversed code.
            const unsigned reversed = reverseBits(code, len);
            if (len <= mainBits) {
                for (unsigned i = reversed; i < mainSize; i += 1u << len) table[i] = e;
                continue;
            }
            const unsigned prefix = reversed & (mainSize - 1);
            if (kindOf(table[prefix]) != kSubTable) {
                table[prefix] = entry(kSubTable, nextSubTable, subBits) | mainBits;
                for (unsigned i = 0; i < (1u << subBits); ++i) table[nextSubTable + i] = entry(kNoCode, 0) | 1u;
                nextSubTable += 1u << subBits;
            }
            std::uint32_t* sub = table + valueOf(table[prefix]);
            for (unsigned i = reversed >> mainBits; i < (1u << subBits); i += 1u << (len - mainBits)) sub[i] = e;
        }
    }
    return left > 0 ? Build::incomplete : Build::complete;
}

// The fixed codes of block type 1, built at compile time.
constexpr auto kFixedLitLenTable = [] {
    std::array<std::uint8_t, 288> lengths{};
    for (unsigned s = 0; s < 288; ++s) lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
    std::array<std::uint32_t, 1u << kLitLenBits> table{};
    unsigned maxLength = 0;
    buildTable(lengths.data(), 288, kLitLenMeaning.data(), table.data(), kLitLenBits, maxLength);
    return table;
}();
constexpr auto kFixedDistanceTable = [] {
    std::array<std::uint8_t, 32> lengths{};
    for (auto& length : lengths) length = 5;
    std::array<std::uint32_t, 1u << kDistanceBits> table{};
    unsigned maxLength = 0;
    buildTable(lengths.data(), 32, kDistanceMeaning.data(), table.data(), kDistanceBits, maxLength);
    return table;
}();

// The entry for the bits at the bottom of `bits`, through a sub-table when the
// code is longer than the main index.
inline std::uint32_t lookup(const std::uint32_t* table, unsigned mainBits, std::uint64_t bits) {
    const std::uint32_t e = table[bits & lowBits(mainBits)];
    if (kindOf(e) != kSubTable) return e;
    return table[valueOf(e) + ((bits >> mainBits) & lowBits(extraBits(e)))];
}

inline std::uint64_t load64(const std::uint8_t* p) {
    std::uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
    return v;
}

// The fast loop needs a whole length/distance pair's worth of input bytes and
// of output room (a match of 258 bytes, copied in steps of up to 16 bytes), so that it
// checks neither inside.
constexpr std::ptrdiff_t kFastInput = 8;
constexpr std::ptrdiff_t kFastRoom = 258 + 16;
// The farthest a distance reaches back.
constexpr std::size_t kHistoryBytes = 32'768;

}  // namespace

// Where a stream stands between two calls: a block's header comes next, or
// the codes of a Huffman block, or the rest of a stored block's bytes.
enum class Phase { blockStart, codes, stored };

// The decoder's state for one stream.
struct Inflater {
    const std::uint8_t* in;     // next input byte not yet in the bit buffer
    const std::uint8_t* inEnd;  // end of the input
    std::uint64_t bits = 0;     // bit buffer: the next bit is bit 0; any bits above
                                // bitCount are the low bits of *in, or zero
    unsigned bitCount = 0;      // number of valid bits in `bits`
    std::string out;            // output buffer; its size is the room allocated
    std::size_t outPos = 0;     // number of bytes decoded into `out`
    std::size_t dropped = 0;    // bytes decoded before out[0] (a window moves on)
    std::size_t maxOutput;      // the decoded size may not pass this
    bool growable = true;       // out grows when full; a window waits to be emptied
    Phase phase = Phase::blockStart;
    bool lastBlock = false;              // the block under way has the final bit
    const std::uint32_t* litLenCodes = nullptr;    // the codes of the block under way
    const std::uint32_t* distanceCodes = nullptr;
    std::size_t storedLeft = 0;                    // bytes of a stored block still to copy
    std::uint32_t litLen[kLitLenTableSize];        // current dynamic literal/length code
    std::uint32_t distance[kDistanceTableSize];    // current dynamic distance code
};

namespace {

// Tops the bit buffer up byte by byte: afterwards it holds more than 56 bits,
// or every input byte.
inline void refillSlow(Inflater& s) {
    while (s.bitCount <= 56 && s.in < s.inEnd) {
        s.bits |= std::uint64_t{*s.in++} << s.bitCount;
        s.bitCount += 8;
    }
}

inline void consume(Inflater& s, unsigned n) {
    s.bits >>= n;
    s.bitCount -= n;
}

// Makes room for `more` bytes after outPos: a growable buffer doubles. Sets
// `refusal` to tooLarge when the decoded size would pass the limit, and to
// windowFull when a window must be emptied first.
bool makeRoom(Inflater& s, std::size_t more, InflateStatus& refusal) {
    const std::size_t needed = s.outPos + more;
    if (s.dropped + needed > s.maxOutput) {
        refusal = InflateStatus::tooLarge;
        return false;
    }
    if (needed <= s.out.size()) return true;
    if (!s.growable) {
        refusal = InflateStatus::windowFull;
        return false;
    }
    s.out.resize(std::min(std::max(s.out.size() * 2, needed), s.maxOutput));
    return true;
}

// Copies a match whose source may overlap its destination. Writes up to 15
// bytes past out + length when distance >= 8; the caller leaves room for them.
inline void copyMatchFast(std::uint8_t* out, std::size_t distance, unsigned length) {
    const std::uint8_t* from = out - distance;
    if (distance >= 16) {
        std::uint8_t* const end = out + length;
        do {
            std::uint8_t chunk[16];
            std::memcpy(chunk, from, 16);
            std::memcpy(out, chunk, 16);
            out += 16;
            from += 16;
        } while (out < end);
    } else if (distance >= 8) {
        std::uint8_t* const end = out + length;
        do {
            std::uint64_t chunk;
            std::memcpy(&chunk, from, 8);
            std::memcpy(out, &chunk, 8);
            out += 8;
            from += 8;
        } while (out < end);
    } else if (distance == 1) {
        std::memset(out, *from, length);
    } else {
        for (unsigned i = 0; i < length; ++i) out[i] = from[i];
    }
}

// After the end-of-block code, whole bytes read ahead into the bit buffer go
// back to the input, so the next block starts right after the last used bit.
inline void giveBackWholeBytes(Inflater& s) {
    s.in -= s.bitCount >> 3;
    s.bitCount &= 7;
    s.bits &= lowBits(s.bitCount);
}

// Decodes the literals and matches of one Huffman block up to its end-of-block
// code. Returns finished when the block ended properly.
InflateStatus decodeCodes(Inflater& s, const std::uint32_t* litLen, const std::uint32_t* dist) {
    for (;;) {
        auto* const outStart = reinterpret_cast<std::uint8_t*>(s.out.data());
        std::uint8_t* const outEnd = outStart + std::min(s.out.size(), s.maxOutput - s.dropped);

        // Fast loop: enough input and room that no single step can run out.
        {
            const std::uint8_t* in = s.in;
            std::uint64_t bits = s.bits;
            unsigned bitCount = s.bitCount;
            std::uint8_t* out = outStart + s.outPos;
            std::uint32_t stop = 0;  // the entry that ended the block early; never a literal
            while (s.inEnd - in >= kFastInput && outEnd - out >= kFastRoom) {
                // Branch-free refill to 56-63 bits: up to 48 are needed for a
                // length code, its extra bits, a distance code and its extra bits.
                bits |= load64(in) << bitCount;
                in += (63 - bitCount) >> 3;
                bitCount |= 56;

                std::uint32_t e = lookup(litLen, kLitLenBits, bits);
                bits >>= codeLength(e);
                bitCount -= codeLength(e);
                if (kindOf(e) == kLiteral) {
                    *out++ = static_cast<std::uint8_t>(valueOf(e));
                    // A second literal fits in the bits left without a refill.
                    e = lookup(litLen, kLitLenBits, bits);
                    if (kindOf(e) != kLiteral) continue;
                    bits >>= codeLength(e);
                    bitCount -= codeLength(e);
                    *out++ = static_cast<std::uint8_t>(valueOf(e));
                    continue;
                }
                if (kindOf(e) != kLength) {
                    stop = e;
                    break;
                }
                const unsigned length = valueOf(e) + static_cast<unsigned>(bits & lowBits(extraBits(e)));
                bits >>= extraBits(e);
                bitCount -= extraBits(e);

                e = lookup(dist, kDistanceBits, bits);
                bits >>= codeLength(e);
                bitCount -= codeLength(e);
                if (kindOf(e) != kDistance) {
                    stop = e;
                    break;
                }
                const std::size_t distance = valueOf(e) + static_cast<std::size_t>(bits & lowBits(extraBits(e)));
                bits >>= extraBits(e);
                bitCount -= extraBits(e);
                // A distance may not reach before the first decoded byte. A
                // window that moved on keeps the 32 KiB a distance can reach.
                if (distance > static_cast<std::size_t>(out - outStart)) {
                    stop = entry(kNoCode, 0);
                    break;
                }
                copyMatchFast(out, distance, length);
                out += length;
            }
            s.in = in;
            s.bits = bits;
            s.bitCount = bitCount;
            s.outPos = static_cast<std::size_t>(out - outStart);
            if (stop != 0) {
                if (kindOf(stop) != kEndOfBlock) return InflateStatus::stopped;
                giveBackWholeBytes(s);
                return InflateStatus::finished;
            }
        }

        // Slow step: one symbol, checking every bit and every byte of room.
        // It is read from a copy of the bit buffer and taken only once its
        // bytes fit, so that a full window can be emptied and the step made
        // again.
        refillSlow(s);
        std::uint64_t bits = s.bits;
        unsigned bitCount = s.bitCount;
        const auto take = [&](unsigned n) {
            bits >>= n;
            bitCount -= n;
        };
        const auto commit = [&] {
            s.bits = bits;
            s.bitCount = bitCount;
        };
        InflateStatus refusal = InflateStatus::tooLarge;
        // Waiting for room, the bits read ahead go back (the fast loop's
        // refill takes at most 63 buffered bits).
        const auto wait = [&] {
            if (refusal == InflateStatus::windowFull) giveBackWholeBytes(s);
            return refusal;
        };
        std::uint32_t e = lookup(litLen, kLitLenBits, bits);
        if (codeLength(e) > bitCount) return InflateStatus::inputEnded;
        if (kindOf(e) == kNoCode || kindOf(e) == kReserved) return InflateStatus::stopped;
        take(codeLength(e));
        if (kindOf(e) == kEndOfBlock) {
            commit();
            giveBackWholeBytes(s);
            return InflateStatus::finished;
        }
        if (kindOf(e) == kLiteral) {
            if (!makeRoom(s, 1, refusal)) return wait();
            commit();
            s.out[s.outPos++] = static_cast<char>(valueOf(e));
            continue;
        }
        if (extraBits(e) > bitCount) return InflateStatus::inputEnded;
        const unsigned length = valueOf(e) + static_cast<unsigned>(bits & lowBits(extraBits(e)));
        take(extraBits(e));

        e = lookup(dist, kDistanceBits, bits);
        if (codeLength(e) > bitCount) return InflateStatus::inputEnded;
        if (kindOf(e) != kDistance) return InflateStatus::stopped;
        take(codeLength(e));
        if (extraBits(e) > bitCount) return InflateStatus::inputEnded;
        const std::size_t distance = valueOf(e) + static_cast<std::size_t>(bits & lowBits(extraBits(e)));
        take(extraBits(e));
        // A distance may not reach before the first decoded byte.
        if (distance > s.outPos) return InflateStatus::stopped;
        if (!makeRoom(s, length, refusal)) return wait();
        commit();
        char* const to = s.out.data() + s.outPos;
        for (unsigned i = 0; i < length; ++i) to[i] = to[static_cast<std::ptrdiff_t>(i) - static_cast<std::ptrdiff_t>(distance)];
        s.outPos += length;
    }
}

// Block type 0: LEN, its ones' complement NLEN, then LEN bytes as they are.
// The header is read here; copyStored copies the bytes.
InflateStatus startStored(Inflater& s) {
    // The block starts at the next byte boundary; whole buffered bytes go back.
    consume(s, s.bitCount & 7);
    giveBackWholeBytes(s);
    // There are at most 4 bytes to read, so read them straight from the input.
    if (s.inEnd - s.in < 4) return InflateStatus::inputEnded;
    const unsigned length = s.in[0] | (s.in[1] << 8);
    const unsigned complement = s.in[2] | (s.in[3] << 8);
    s.in += 4;
    // A length that fails its check, or runs past the input, ends decoding.
    if (length != (~complement & 0xFFFFu)) return InflateStatus::stopped;
    if (static_cast<std::ptrdiff_t>(length) > s.inEnd - s.in) return InflateStatus::stopped;
    if (s.dropped + s.outPos + length > s.maxOutput) return InflateStatus::tooLarge;
    s.storedLeft = length;
    s.phase = Phase::stored;
    return InflateStatus::finished;
}

// The stored block's bytes, as many as the room allows at a time.
InflateStatus copyStored(Inflater& s) {
    InflateStatus refusal = InflateStatus::tooLarge;
    if (s.growable && !makeRoom(s, s.storedLeft, refusal)) return refusal;
    const std::size_t count = std::min(s.storedLeft, s.out.size() - s.outPos);
    if (count != 0) std::memcpy(s.out.data() + s.outPos, s.in, count);
    s.in += count;
    s.outPos += count;
    s.storedLeft -= count;
    return s.storedLeft == 0 ? InflateStatus::finished : InflateStatus::windowFull;
}

// A Huffman code built from sent lengths may leave code space unused only when
// it has no code at all or a single one-bit code (one used symbol).
bool acceptable(Build built, unsigned maxLength, unsigned allowedIncompleteMax) {
    if (built == Build::overSubscribed) return false;
    return built == Build::complete || maxLength <= allowedIncompleteMax;
}

// Block type 2: the codes are sent first, as code lengths that are themselves
// Huffman-coded with a code-length code. Reads and builds them.
InflateStatus readDynamicCodes(Inflater& s) {
    refillSlow(s);
    if (s.bitCount < 14) return InflateStatus::inputEnded;
    const unsigned litLenCount = 257 + static_cast<unsigned>(s.bits & 31);
    const unsigned distanceCount = 1 + static_cast<unsigned>((s.bits >> 5) & 31);
    const unsigned codeLengthCount = 4 + static_cast<unsigned>((s.bits >> 10) & 15);
    consume(s, 14);
    // Literal/length symbols 286 and 287 are never coded.
    if (litLenCount > 286) return InflateStatus::stopped;

    std::uint8_t codeLengthLengths[19] = {};
    for (unsigned i = 0; i < codeLengthCount; ++i) {
        refillSlow(s);
        if (s.bitCount < 3) return InflateStatus::inputEnded;
        codeLengthLengths[kCodeLengthOrder[i]] = static_cast<std::uint8_t>(s.bits & 7);
        consume(s, 3);
    }
    std::uint32_t codeLengthTable[1u << kCodeLengthBits];
    unsigned maxLength = 0;
    const Build built = buildTable(codeLengthLengths, 19, kCodeLengthMeaning.data(), codeLengthTable,
                                   kCodeLengthBits, maxLength);
    // The code-length code may be incomplete only when it is empty.
    if (!acceptable(built, maxLength, 0)) return InflateStatus::badCode;

    // Both codes' lengths form one sequence, so a repeat may cross from the
    // literal/length lengths into the distance lengths.
    const unsigned total = litLenCount + distanceCount;
    std::uint8_t lengths[286 + 32] = {};
    for (unsigned i = 0; i < total;) {
        refillSlow(s);
        const std::uint32_t e = codeLengthTable[s.bits & lowBits(kCodeLengthBits)];
        if (codeLength(e) > s.bitCount) return InflateStatus::inputEnded;
        if (kindOf(e) == kNoCode) return InflateStatus::stopped;
        consume(s, codeLength(e));
        const unsigned symbol = valueOf(e);
        if (symbol < 16) {
            lengths[i++] = static_cast<std::uint8_t>(symbol);
            continue;
        }
        // 16 repeats the previous length 3-6 times; 17 and 18 repeat zero
        // (3-10 and 11-138 times), which then counts as the previous length.
        std::uint8_t value = 0;
        unsigned extra = 0;
        unsigned repeat = 0;
        if (symbol == 16) {
            if (i == 0) return InflateStatus::stopped;  // nothing to repeat yet
            value = lengths[i - 1];
            extra = 2;
            repeat = 3;
        } else if (symbol == 17) {
            extra = 3;
            repeat = 3;
        } else {
            extra = 7;
            repeat = 11;
        }
        if (extra > s.bitCount) return InflateStatus::inputEnded;
        repeat += static_cast<unsigned>(s.bits & lowBits(extra));
        consume(s, extra);
        // A repeat may not run past the end of the sequence.
        if (repeat > total - i) return InflateStatus::stopped;
        std::memset(lengths + i, value, repeat);
        i += repeat;
    }

    Build litBuilt = buildTable(lengths, litLenCount, kLitLenMeaning.data(), s.litLen, kLitLenBits, maxLength);
    if (!acceptable(litBuilt, maxLength, 1)) return InflateStatus::badCode;
    Build distBuilt = buildTable(lengths + litLenCount, distanceCount, kDistanceMeaning.data(), s.distance,
                                 kDistanceBits, maxLength);
    if (!acceptable(distBuilt, maxLength, 1)) return InflateStatus::badCode;
    s.litLenCodes = s.litLen;
    s.distanceCodes = s.distance;
    s.phase = Phase::codes;
    return InflateStatus::finished;
}

// Decodes block after block, from wherever the stream stands, until the
// final block ends, decoding stops, or a full window waits (windowFull).
InflateStatus decodeBlocks(Inflater& s) {
    for (;;) {
        if (s.phase == Phase::blockStart) {
            // Decoding ends when the input is used up, with or without a final block.
            refillSlow(s);
            if (s.bitCount < 3) return InflateStatus::inputEnded;
            s.lastBlock = (s.bits & 1) != 0;
            const unsigned type = static_cast<unsigned>((s.bits >> 1) & 3);
            consume(s, 3);

            InflateStatus status = InflateStatus::stopped;  // type 3 is reserved
            if (type == 0) {
                status = startStored(s);
            } else if (type == 1) {  // the codes are fixed by the format
                s.litLenCodes = kFixedLitLenTable.data();
                s.distanceCodes = kFixedDistanceTable.data();
                s.phase = Phase::codes;
                status = InflateStatus::finished;
            } else if (type == 2) {
                status = readDynamicCodes(s);
            }
            if (status != InflateStatus::finished) return status;
        }
        const InflateStatus status =
            s.phase == Phase::stored ? copyStored(s) : decodeCodes(s, s.litLenCodes, s.distanceCodes);
        if (status != InflateStatus::finished) return status;
        s.phase = Phase::blockStart;
        if (s.lastBlock) return status;
    }
}

std::unique_ptr<Inflater> startInflater(std::string_view compressed, std::size_t maxOutput) {
    // The tables are too large for the stack of a worker thread.
    auto s = std::make_unique<Inflater>();
    s->in = reinterpret_cast<const std::uint8_t*>(compressed.data());
    s->inEnd = s->in + compressed.size();
    s->maxOutput = maxOutput;
    return s;
}

}  // namespace

InflateResult inflateRaw(std::string_view compressed, std::size_t maxOutput, std::size_t expectedSize) {
    auto s = startInflater(compressed, maxOutput);
    // Start at the size XML usually compresses from (8 to 15 times), so a
    // worksheet seldom needs the copy that doubling makes.
    constexpr std::size_t kFirstBuffer = 32'768;
    constexpr std::size_t kExpectedRatio = 16;
    const std::size_t guess =
        compressed.size() <= maxOutput / kExpectedRatio ? compressed.size() * kExpectedRatio : maxOutput;
    // With the expected size, room for the fast loop's last step too, so the
    // buffer is never copied into a larger one. DEFLATE expands at most
    // 1032-fold: a larger expectation is a lie, not believed.
    constexpr std::size_t kLargestRatio = 1032;
    const bool believable = expectedSize != 0 && expectedSize / kLargestRatio <= compressed.size();
    const std::size_t size = believable ? expectedSize + kFastRoom : std::max(kFirstBuffer, guess);
    reserveLarge(s->out, std::min(size, maxOutput));
    s->out.resize(std::min(size, maxOutput));

    const InflateStatus status = decodeBlocks(*s);
    if (status == InflateStatus::badCode || status == InflateStatus::tooLarge) return {std::string(), status};
    s->out.resize(s->outPos);
    return {std::move(s->out), status};
}

InflateStream::InflateStream(std::string_view compressed, std::size_t maxOutput, std::size_t window)
    : state_(startInflater(compressed, maxOutput)) {
    state_->growable = false;
    // Room for the history a distance reaches and the fast loop's steps too.
    const std::size_t room = window + kHistoryBytes + kFastRoom;
    reserveLarge(state_->out, room);
    state_->out.resize(room);
}

InflateStream::~InflateStream() = default;

std::string_view InflateStream::pending() const {
    return std::string_view(state_->out).substr(pendingStart_, state_->outPos - pendingStart_);
}

void InflateStream::release(std::size_t bytes) { pendingStart_ += std::min(bytes, state_->outPos - pendingStart_); }

std::size_t InflateStream::decodedSize() const { return state_->dropped + state_->outPos; }

bool InflateStream::fill(std::size_t bytes) {
    Inflater& s = *state_;
    while (!ended_ && s.outPos - pendingStart_ < bytes) {
        // Released bytes go, but for the history a distance may reach; the
        // window grows only for a request larger than it.
        const std::size_t keepFrom = std::min(pendingStart_, s.outPos - std::min(s.outPos, kHistoryBytes));
        if (keepFrom != 0) {
            std::memmove(s.out.data(), s.out.data() + keepFrom, s.outPos - keepFrom);
            s.outPos -= keepFrom;
            s.dropped += keepFrom;
            pendingStart_ -= keepFrom;
        }
        const std::size_t needed = pendingStart_ + bytes + kFastRoom;
        if (s.out.size() < needed) s.out.resize(std::max(needed, s.out.size() * 2));
        status_ = decodeBlocks(s);
        ended_ = status_ != InflateStatus::windowFull;
    }
    return s.outPos - pendingStart_ >= bytes;
}

}  // namespace tallyrise
