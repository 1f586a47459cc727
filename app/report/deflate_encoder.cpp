/*
 * Compresses bytes by replacing repeats with back references, found through hash chains and packed
 * bit by bit. The main loop looks up earlier positions whose next three bytes hash alike, then
 * writes either the longest repeat it found or a single literal byte. Positions join the chains
 * only after their own lookup, so a distance is at least 1. The writer holds a partial byte
 * between calls, so the order must stay header, symbols, end symbol, flush.
 */
#include "report/deflate_encoder.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace tallyrise {
namespace {

constexpr std::size_t kWindow = 32'768;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
constexpr int kMaxChain = 64;  // earlier positions tried per position
constexpr std::size_t kHashBits = 15;

constexpr std::array<std::uint16_t, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,
                                                     15, 17, 19, 23, 27, 31, 35, 43, 51,  59,
                                                     67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                      6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Bits go out least significant first; Huffman codes most significant first.
class BitWriter {
public:
    explicit BitWriter(std::string& out) : out_(out) {}

    // The value must fit in `count` bits, since higher ones would spill into what follows. At most
    // 7 bits wait between calls, so the 64-bit buffer has ample room.
    void bits(std::uint32_t value, int count) {
        buffer_ |= std::uint64_t(value) << filled_;
        filled_ += count;
        while (filled_ >= 8) {
            out_ += char(buffer_ & 0xFF);
            buffer_ >>= 8;
            filled_ -= 8;
        }
    }

    // Reverses the code so that bits() sends its top bit first: 13 in 5 bits, 01101, goes in as
    // 10110.
    void code(std::uint32_t code, int length) {
        std::uint32_t reversed = 0;
        for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1U) << (length - 1 - i);
        bits(reversed, length);
    }

    void flush() {
        if (filled_ > 0) out_ += char(buffer_ & 0xFF);
        buffer_ = 0;
        filled_ = 0;
    }

private:
    std::string& out_;
    std::uint64_t buffer_ = 0;
    int filled_ = 0;
};

// The fixed literal/length code of a symbol 0..287.
void writeSymbol(BitWriter& out, unsigned symbol) {
    if (symbol < 144) out.code(0x30 + symbol, 8);
    else if (symbol < 256) out.code(0x190 + symbol - 144, 9);
    else if (symbol < 280) out.code(symbol - 256, 7);
    else out.code(0xC0 + symbol - 280, 8);
}

// The largest base not above the value picks the code, and the remainder goes into its extra bits.
// Length 20 gives base 19, symbol 269 and remainder 1 in 2 bits; distance 100 gives base 97, code
// 13 and remainder 3 in 5 bits.
void writeMatch(BitWriter& out, std::size_t length, std::size_t distance) {
    unsigned l = 28;
    while (kLengthBase[l] > length) --l;
    writeSymbol(out, 257 + l);
    out.bits(std::uint32_t(length - kLengthBase[l]), kLengthExtra[l]);
    unsigned d = 29;
    while (kDistanceBase[d] > distance) --d;
    out.code(d, 5);
    out.bits(std::uint32_t(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// Needs three readable bytes at `at`. Different triples can share a hash, so a hit is only a
// candidate until its bytes are compared.
std::uint32_t hashAt(std::string_view bytes, std::size_t at) {
    const auto b = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[at + i])); };
    return ((b(0) << 10) ^ (b(1) << 5) ^ b(2)) & ((1U << kHashBits) - 1);
}

}  // namespace

std::string deflateRaw(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() / 4 + 16);
    BitWriter writer(out);
    writer.bits(1, 1);  // the final block
    writer.bits(1, 2);  // of fixed codes

    constexpr std::size_t kNone = SIZE_MAX;
    // `head` holds the newest position per hash; `previous` links each position to the one before
    // it, in a ring of one window.
    std::vector<std::size_t> head(std::size_t(1) << kHashBits, kNone);
    std::vector<std::size_t> previous(kWindow, kNone);
    const auto remember = [&](std::size_t at) {
        if (at + kMinMatch > bytes.size()) return;
        const std::uint32_t h = hashAt(bytes, at);
        previous[at % kWindow] = head[h];
        head[h] = at;
    };

    std::size_t at = 0;
    while (at < bytes.size()) {
        std::size_t bestLength = 0;
        std::size_t bestDistance = 0;
        if (at + kMinMatch <= bytes.size()) {
            const std::size_t limit = std::min(kMaxMatch, bytes.size() - at);
            std::size_t candidate = head[hashAt(bytes, at)];
            for (int tries = 0; candidate != kNone && at - candidate <= kWindow && tries < kMaxChain; ++tries) {
                // The compared ranges may overlap: "aaaa" becomes one literal and a match of
                // length 3 at distance 1.
                std::size_t length = 0;
                while (length < limit && bytes[candidate + length] == bytes[at + length]) ++length;
                // Strictly longer, so among equal lengths the nearest wins, which never needs more
                // distance bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = at - candidate;
                    if (length == limit) break;
                }
                // The slot may since hold a position a window further on.
                const std::size_t next = previous[candidate % kWindow];
                if (next == kNone || next >= candidate) break;
                candidate = next;
            }
        }
        if (bestLength >= kMinMatch) {
            writeMatch(writer, bestLength, bestDistance);
            // Positions inside the match are remembered too, so later repeats can start there.
            for (std::size_t i = 0; i < bestLength; ++i) remember(at + i);
            at += bestLength;
        } else {
            writeSymbol(writer, std::uint8_t(bytes[at]));
            remember(at);
            ++at;
        }
    }
    // The end symbol is written even for empty input, which yields the two bytes 03 00.
    writeSymbol(writer, 256);
    writer.flush();
    return out;
}

}  // namespace tallyrise
