// The DEFLATE decoder against zlib and libdeflate on many streams, and on
// hand-made streams that each break (or just meet) one rule of the format.
#include <gtest/gtest.h>

#include <libdeflate.h>
#include <zlib.h>

#include <random>
#include <string>
#include <vector>

#include "archive_builders.hpp"
#include "intake/inflate.hpp"

namespace tallyrise {
namespace {

using test::BitWriter;
using test::zlibDeflate;

// Holds the raw DEFLATE decoder to two standards: bytes that zlib and libdeflate compressed must
// come back unchanged, and streams built bit by bit must end with a stated status and output.
// sampleInputs supplies the round trips, and badStreams supplies the broken streams as a table of
// expected outcomes. The whole-stream call, inflateRaw, is checked first against those
// expectations. The windowed reader is then drained by streamed and compared with inflateRaw on
// the same streams, so an outcome changed in one decoder has to change in the other.
std::vector<std::pair<std::string, std::string>> sampleInputs() {
    std::string sheet;
    for (int r = 1; r <= 3000; ++r)
        sheet += "<row r=\"" + std::to_string(r) + "\"><c r=\"A" + std::to_string(r) + "\" t=\"s\"><v>" +
                 std::to_string(r * 7919 % 1000) + "</v></c><c r=\"B" + std::to_string(r) + "\"><v>" +
                 std::to_string(45000 + r % 365) + "</v></c></row>";
    // The seed is fixed, so a failure on the noise input can be repeated: mt19937 gives the same
    // sequence on every run.
    std::mt19937 random(20240601);
    // Longer than the 65535 bytes that one stored block's 16-bit length can state, so storing this
    // input takes more than one block.
    std::string noise(70'000, '\0');
    for (char& ch : noise) ch = static_cast<char>(random());
    std::string runs;
    for (int i = 0; i < 40; ++i) runs += std::string(static_cast<std::size_t>(1 + i * 97), static_cast<char>('a' + i % 3));
    // After the literals "abc", the next twelve bytes can be one match at distance 3. Such a match
    // reads bytes it has itself just written, so it cannot be copied as one block.
    std::string shortText = "abcabcabcabcabcX";
    // The order matters: other tests take element 0 as the sheet, a large and compressible text.
    // The empty input checks that a stream producing no bytes still finishes.
    return {{"sheet", sheet}, {"noise", noise}, {"runs", runs}, {"empty", ""}, {"short", shortText},
            {"zeros", std::string(300'000, '\0')}};
}

TEST(InflateDifferential, DecodesEveryZlibLevelStrategyAndWindow) {
    const int strategies[] = {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED};
    for (const auto& [name, input] : sampleInputs()) {
        for (int level = 0; level <= 9; ++level) {
            for (const int strategy : strategies) {
                // Window bits 9 and 15 allow matches to reach back 512 and 32768 bytes.
                for (const int window : {9, 15}) {
                    const std::string compressed = zlibDeflate(input, level, strategy, window);
                    const InflateResult result = inflateRaw(compressed);
                    ASSERT_EQ(result.status, InflateStatus::finished)
                        << name << " level " << level << " strategy " << strategy << " window " << window;
                    // The strings are compared inside ASSERT_TRUE so that a mismatch prints the
                    // label and not two inputs of up to 300000 bytes.
                    ASSERT_TRUE(result.bytes == input)
                        << name << " level " << level << " strategy " << strategy << " window " << window;
                }
            }
        }
    }
}

TEST(InflateDifferential, DecodesEveryLibdeflateLevel) {
    for (const auto& [name, input] : sampleInputs()) {
        for (int level = 0; level <= 12; ++level) {
            libdeflate_compressor* compressor = libdeflate_alloc_compressor(level);
            // The bound is the worst case for this compressor and input size. libdeflate returns 0
            // when the output does not fit, which would leave an empty stream here, so the buffer
            // starts at the bound and is then cut to the size written.
            std::string compressed(libdeflate_deflate_compress_bound(compressor, input.size()), '\0');
            compressed.resize(libdeflate_deflate_compress(compressor, input.data(), input.size(), compressed.data(),
                                                          compressed.size()));
            libdeflate_free_compressor(compressor);
            const InflateResult result = inflateRaw(compressed);
            ASSERT_EQ(result.status, InflateStatus::finished) << name << " level " << level;
            ASSERT_TRUE(result.bytes == input) << name << " level " << level;
        }
    }
}

// Flushes end blocks mid-stream, often with an empty stored block after a
// Huffman block: the decoder must give back the bytes it read ahead.
TEST(InflateDifferential, DecodesStreamsWithFlushedBlocks) {
    const std::string input = sampleInputs()[0].second;
    // The four flushes leave different joints between blocks. A sync or full flush adds an empty
    // stored block and so aligns to a byte, a partial flush adds an empty fixed-code block, and
    // Z_BLOCK ends the block without aligning, so the next header can start inside a byte.
    for (const int flush : {Z_SYNC_FLUSH, Z_FULL_FLUSH, Z_BLOCK, Z_PARTIAL_FLUSH}) {
        z_stream stream{};
        // Negative window bits ask zlib for raw DEFLATE with no header or checksum around it,
        // which is the form inflateRaw is given.
        ASSERT_EQ(deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY), Z_OK);
        // Room for far more than the compressed text, so that one deflate call per piece takes in
        // the piece and completes its flush without new output space.
        std::string out(input.size() * 2 + 4096, '\0');
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = static_cast<uInt>(out.size());
        for (std::size_t at = 0; at < input.size(); at += 7777) {
            const std::size_t n = std::min<std::size_t>(7777, input.size() - at);
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data() + at));
            stream.avail_in = static_cast<uInt>(n);
            // The last piece is sent with Z_FINISH and must report the end of the stream. Earlier
            // pieces must report Z_OK, so a piece that failed to go through would show here and
            // not as a decoding error.
            ASSERT_EQ(deflate(&stream, at + n < input.size() ? flush : Z_FINISH), at + n < input.size() ? Z_OK : Z_STREAM_END);
        }
        out.resize(stream.total_out);
        deflateEnd(&stream);
        const InflateResult result = inflateRaw(out);
        EXPECT_EQ(result.status, InflateStatus::finished) << "flush " << flush;
        EXPECT_TRUE(result.bytes == input) << "flush " << flush;
    }
}

// The size an archive records only sizes the buffer: right, wrong or a lie,
// the decoded bytes and the limit are the same.
TEST(InflateExpectedSize, ChangesNothingButTheBuffer) {
    for (const auto& [name, input] : sampleInputs()) {
        SCOPED_TRACE(name);
        const std::string compressed = zlibDeflate(input);
        // In order: the true size, none recorded, far too small, half, one too many, and the
        // largest size an entry may have.
        for (const std::size_t expected : {input.size(), std::size_t{0}, std::size_t{1}, input.size() / 2,
                                           input.size() + 1, std::size_t{kMaxEntryBytes}}) {
            const InflateResult result = inflateRaw(compressed, kMaxEntryBytes, expected);
            EXPECT_EQ(result.status, InflateStatus::finished) << expected;
            EXPECT_TRUE(result.bytes == input) << expected;
        }
        // With an empty input, size() - 1 would wrap to the largest size_t and the limit below
        // would limit nothing.
        if (input.empty()) continue;
        // The expected size is true here and the limit is one byte short of it: the limit decides,
        // whatever size was announced.
        const InflateResult over = inflateRaw(compressed, input.size() - 1, input.size());
        EXPECT_EQ(over.status, InflateStatus::tooLarge);
    }
}

TEST(InflateTruncation, StreamCutAnywhereYieldsAPrefixWithoutError) {
    const std::string input = sampleInputs()[0].second;
    const std::string compressed = zlibDeflate(input, 9);
    // Starts at a cut of 0, so an empty stream is covered too: it counts as ended input, not as a
    // broken stream.
    for (std::size_t cut = 0; cut < compressed.size(); cut += 97) {
        const InflateResult result = inflateRaw(std::string_view(compressed).substr(0, cut));
        ASSERT_EQ(result.status, InflateStatus::inputEnded) << "cut at " << cut;
        // Compares as many input bytes as were decoded, so wrong or extra bytes fail while a short
        // result passes.
        ASSERT_EQ(input.compare(0, result.bytes.size(), result.bytes), 0) << "cut at " << cut;
    }
    // Near the end nearly everything comes out.
    const InflateResult almost = inflateRaw(std::string_view(compressed).substr(0, compressed.size() - 1));
    EXPECT_GT(almost.bytes.size(), input.size() - 300);
}

TEST(InflateLimit, OutputMayReachTheLimitButNotPassIt) {
    const std::string input(5000, 'q');
    const std::string compressed = zlibDeflate(input);
    EXPECT_EQ(inflateRaw(compressed, 5000).status, InflateStatus::finished);
    // One byte over the limit refuses the whole result: the 4999 bytes that would fit are not
    // returned.
    const InflateResult over = inflateRaw(compressed, 4999);
    EXPECT_EQ(over.status, InflateStatus::tooLarge);
    EXPECT_TRUE(over.bytes.empty());
    // The same for a stored block, which is copied whole.
    const std::string stored = zlibDeflate(input, 0);
    EXPECT_EQ(inflateRaw(stored, 5000).status, InflateStatus::finished);
    EXPECT_EQ(inflateRaw(stored, 4999).status, InflateStatus::tooLarge);
}

// ---- Hand-made streams ----

// A non-final stored block holding "abc", so a later defect shows that the
// bytes decoded before it are kept.
void storedAbc(BitWriter& w) {
    // This must be the first thing written. The one final-block bit, the two type bits and the
    // five bits of padding make 8 only from a byte boundary. The block ends on a boundary again,
    // which the later stored blocks in badStreams rely on for their own five bits of padding.
    w.bits(0, 1);
    w.bits(0, 2);
    w.bits(0, 5);  // to the byte boundary
    w.bits(3, 16);
    w.bits(0xFFFF ^ 3, 16);
    for (const char ch : std::string("abc")) w.bits(static_cast<unsigned char>(ch), 8);
}

// A code-length code that is complete and covers every symbol: 0-12 get four
// bits, 13-18 five.
std::vector<std::uint8_t> fullCodeLengthCode() {
    // Complete means that the codes use up the code space exactly: 13 codes of four bits take
    // 13/16 and 6 codes of five bits take 6/32, together 1.
    std::vector<std::uint8_t> lengths(19, 4);
    for (unsigned s = 13; s < 19; ++s) lengths[s] = 5;
    return lengths;
}

// Sends `lengths` literally (symbols 0-15 only).
void sendLengths(BitWriter& w, const std::vector<std::uint8_t>& lengths) {
    for (const std::uint8_t length : lengths) w.lengthSymbol(length);
}

// Literal/length lengths (at least 257) with the given symbols' lengths set.
std::vector<std::uint8_t> litLenLengths(std::initializer_list<std::pair<unsigned, std::uint8_t>> symbols) {
    // 256 literals and the end-of-block symbol make 257, the smallest count a dynamic header can
    // state.
    std::vector<std::uint8_t> lengths(257, 0);
    for (const auto& [symbol, length] : symbols) {
        // Naming a length symbol lengthens the list, even when its own length is 0: {258, 0} gives
        // 259 entries. The count passed to dynamicHeader must match this size.
        if (symbol >= lengths.size()) lengths.resize(symbol + 1, 0);
        lengths[symbol] = length;
    }
    return lengths;
}

// A stream and what decoding it must give. The output is empty for badCode, because the result
// then holds no bytes at all. For stopped and inputEnded it is what was decoded before the defect.
struct BadStream {
    const char* rule;
    std::string stream;
    InflateStatus status;
    std::string output;
};

std::vector<BadStream> badStreams() {
    std::vector<BadStream> cases;
    // The default output "abc" is what storedAbc puts in front of each case. A case passes its own
    // output when the status discards the bytes or when more is decoded before the defect.
    const auto add = [&](const char* rule, BitWriter& w, InflateStatus status, std::string output = "abc") {
        cases.push_back({rule, w.finish(), status, std::move(output)});
    };
    {
        BitWriter w;
        storedAbc(w);
        std::vector<std::uint8_t> codeLengths(19, 0);
        // Three one-bit codes need 3/2 of the code space, and only two can exist.
        codeLengths[0] = codeLengths[1] = codeLengths[2] = 1;
        w.dynamicHeader(true, 257, 1, codeLengths);
        add("code-length code over-subscribed", w, InflateStatus::badCode, "");
    }
    {
        BitWriter w;
        storedAbc(w);
        std::vector<std::uint8_t> codeLengths(19, 0);
        // A distance code may consist of one one-bit code, as AcceptsCodesTheFormatAllows shows,
        // but the code-length code gets no such exception.
        codeLengths[1] = 1;  // a lone one-bit code: still incomplete
        w.dynamicHeader(true, 257, 1, codeLengths);
        add("code-length code incomplete", w, InflateStatus::badCode, "");
    }
    {
        BitWriter w;
        storedAbc(w);
        // An empty code is not treated like an incomplete one. The outcome is stopped, so the
        // bytes decoded so far are kept.
        w.dynamicHeader(true, 257, 1, std::vector<std::uint8_t>(19, 0));
        add("code-length code empty: nothing decodes", w, InflateStatus::stopped);
    }
    {
        BitWriter w;
        storedAbc(w);
        w.dynamicHeader(true, 257, 1, fullCodeLengthCode());
        sendLengths(w, litLenLengths({{'a', 1}, {'b', 1}, {256, 1}}));
        // A single one-bit distance code is allowed, so the literal/length code is the only thing
        // wrong here.
        sendLengths(w, {1});
        add("literal/length code over-subscribed", w, InflateStatus::badCode, "");
    }
    {
        BitWriter w;
        storedAbc(w);
        w.dynamicHeader(true, 257, 1, fullCodeLengthCode());
        // Three two-bit codes fill 3/4 of the code space, so some bit patterns mean nothing.
        sendLengths(w, litLenLengths({{'a', 2}, {'b', 2}, {256, 2}}));
        sendLengths(w, {1});
        add("literal/length code incomplete", w, InflateStatus::badCode, "");
    }
    {
        BitWriter w;
        storedAbc(w);
        w.dynamicHeader(true, 257, 3, fullCodeLengthCode());
        sendLengths(w, litLenLengths({{'a', 1}, {256, 1}}));
        // Also 3/4 full, but with three codes, so the exception for a lone one-bit distance code
        // does not apply. The literal/length code above is complete at 1/2 + 1/2.
        sendLengths(w, {2, 2, 2});
        add("distance code incomplete", w, InflateStatus::badCode, "");
    }
    {
        BitWriter w;
        storedAbc(w);
        w.dynamicHeader(true, 257, 1, fullCodeLengthCode());
        // Symbol 16 repeats the length before it, and at the start of the list there is none.
        w.lengthSymbol(16);
        w.bits(0, 2);
        add("repeat 16 first", w, InflateStatus::stopped);
    }
    {
        BitWriter w;
        storedAbc(w);
        w.dynamicHeader(true, 257, 1, fullCodeLengthCode());
        // Symbol 18 stands for 11 zeros plus the value of its seven extra bits: 11 + 127 = 138.
        // The header announces 257 + 1 = 258 lengths in one list, so the second run, reaching 276,
        // already passes its end.
        w.lengthSymbol(18);
        w.bits(127, 7);  // 138 zeros
        w.lengthSymbol(18);
        w.bits(127, 7);  // 276 in all
        w.lengthSymbol(17);
        w.bits(7, 3);  // 10 more: 286, past the 258 lengths
        add("repeat past the end", w, InflateStatus::stopped);
    }
    {
        BitWriter w;
        storedAbc(w);
        // The header is written field by field to state a count of 257 + 30 = 287. No code lengths
        // follow, so the counts are all there is to judge.
        w.bits(1, 1);
        w.bits(2, 2);
        w.bits(30, 5);  // 287 literal/length codes
        w.bits(0, 5);
        w.bits(15, 4);
        add("more than 286 literal/length codes", w, InflateStatus::stopped);
    }
    {
        BitWriter w;
        storedAbc(w);
        w.bits(1, 1);
        w.bits(1, 2);                // fixed codes
        // Fixed codes for literals 0 to 143 are eight bits starting at 0x30, so 'd' (100) is 0x94.
        // It decodes before the bad match and so belongs to the expected output.
        w.code(0x30 + 'd', 8);       // literal 'd'
        w.code(0x01, 7);             // length 3 (symbol 257)
        // Distance symbol 5 starts at 7 and takes one extra bit, written next as 0. The output
        // then holds only "abcd".
        w.code(5, 5);                // distance 7, 4 bytes back only
        w.bits(0, 1);
        add("distance too far", w, InflateStatus::stopped, "abcd");
    }
    {
        BitWriter w;
        storedAbc(w);
        w.bits(1, 1);
        w.bits(3, 2);
        add("block type 3", w, InflateStatus::stopped);
    }
    {
        BitWriter w;
        storedAbc(w);
        w.bits(1, 1);
        w.bits(0, 2);
        w.bits(0, 5);
        w.bits(3, 16);
        w.bits(3, 16);  // not the complement
        w.bits('x', 8);
        w.bits('y', 8);
        w.bits('z', 8);
        add("stored length mismatch", w, InflateStatus::stopped);
    }
    {
        BitWriter w;
        storedAbc(w);
        w.bits(1, 1);
        w.bits(0, 2);
        w.bits(0, 5);
        // Four bytes are announced and one is present. This counts as stopped, not as inputEnded,
        // and the 'x' that did arrive is not part of the output.
        w.bits(4, 16);
        w.bits(0xFFFF ^ 4, 16);
        w.bits('x', 8);
        add("stored block longer than the input", w, InflateStatus::stopped);
    }
    {
        BitWriter w;
        storedAbc(w);
        w.bits(1, 1);
        w.bits(1, 2);
        // Fixed codes for symbols 280 to 287 are eight bits starting at 0xC0, so 0xC6 is 286. The
        // fixed code has a pattern for it, but the format gives it no length.
        w.code(0xC6, 8);  // symbol 286
        add("literal/length symbol 286", w, InflateStatus::stopped);
    }
    {
        BitWriter w;
        storedAbc(w);
        w.bits(1, 1);
        w.bits(1, 2);
        w.code(0x01, 7);  // length 3
        // Fixed distance codes are five plain bits, so 30 can be written although the format
        // defines distances only for symbols 0 to 29.
        w.code(30, 5);    // distance symbol 30
        add("distance symbol 30", w, InflateStatus::stopped);
    }
    {
        BitWriter w;
        storedAbc(w);
        w.dynamicHeader(true, 257, 1, fullCodeLengthCode());
        // One one-bit code is accepted for literals and lengths, so the header passes and the
        // stream fails only when the unused pattern 1 is met, after one 'a' has been decoded.
        sendLengths(w, litLenLengths({{'a', 1}}));  // 'a' alone, no end of block
        sendLengths(w, {0});
        w.code(0, 1);     // 'a'
        w.code(1, 1);     // a pattern with no code
        add("bit pattern with no code", w, InflateStatus::stopped, "abca");
    }
    {
        BitWriter w;
        storedAbc(w);
        add("no final block: decoding ends with the input", w, InflateStatus::inputEnded);
    }
    return cases;
}

TEST(InflateHandMade, EachBrokenRuleHasItsOutcome) {
    for (const BadStream& c : badStreams()) {
        const InflateResult result = inflateRaw(c.stream);
        EXPECT_EQ(result.status, c.status) << c.rule;
        EXPECT_EQ(result.bytes, c.output) << c.rule;
    }
}

TEST(InflateHandMade, AcceptsCodesTheFormatAllows) {
    {
        // A literal/length code holding only end-of-block, no distance code.
        BitWriter w;
        w.dynamicHeader(true, 257, 1, fullCodeLengthCode());
        sendLengths(w, litLenLengths({{256, 1}}));
        sendLengths(w, {0});
        // With one code in use, end of block is the single bit 0.
        w.code(0, 1);
        const InflateResult result = inflateRaw(w.finish());
        EXPECT_EQ(result.status, InflateStatus::finished);
        EXPECT_EQ(result.bytes, "");
    }
    {
        // A distance code with a single one-bit code (distance 3), sent after
        // a run of zeros that starts among the literal/length lengths and ends
        // among the distance lengths.
        const std::vector<std::uint8_t> litLen = litLenLengths({{'a', 2}, {256, 2}, {257, 1}, {258, 0}});
        BitWriter w;
        // The header announces 259 + 3 = 262 lengths. The loop below sends 258, the run of zeros
        // covers 3, and one more sets distance symbol 2. The decoder must read both sets as one
        // list for the run to cross from one to the other.
        w.dynamicHeader(true, 259, 3, fullCodeLengthCode());
        for (unsigned s = 0; s <= 257; ++s) w.lengthSymbol(litLen[s]);
        w.lengthSymbol(17);  // three zeros: symbol 258, distances 0 and 1
        w.bits(0, 3);
        w.lengthSymbol(1);   // distance symbol 2
        // The lengths 1, 2 and 2 fill the code space exactly. Canonical order gives symbol 257 the
        // code 0, 'a' the code 10 and end of block the code 11.
        const std::vector<std::uint32_t> codes = test::canonicalCodes(litLen);
        for (int i = 0; i < 3; ++i) w.code(codes['a'], 2);
        w.code(codes[257], 1);  // length 3
        w.code(0, 1);           // distance 3
        w.code(codes[256], 2);
        const InflateResult result = inflateRaw(w.finish());
        EXPECT_EQ(result.status, InflateStatus::finished);
        EXPECT_EQ(result.bytes, "aaaaaa");
    }
}

// ---- A window at a time ----

// Everything a stream decodes, read `step` bytes at a time through a window
// of `window` bytes, with how it ended.
InflateResult streamed(std::string_view compressed, std::size_t window, std::size_t step,
                       std::size_t maxOutput = kMaxEntryBytes) {
    InflateStream stream(compressed, maxOutput, window);
    std::string bytes;
    // Bytes may still be pending when fill adds nothing more, so the loop goes on until both have
    // run out.
    while (stream.fill(step) || !stream.pending().empty()) {
        const std::string_view piece = stream.pending().substr(0, step);
        bytes += piece;
        // The piece is a view of the stream's pending bytes, so it is copied into the result
        // before it is released.
        stream.release(piece.size());
        if (stream.pending().empty() && stream.ended()) break;
    }
    EXPECT_TRUE(stream.ended());
    // The stream's own count must match the bytes handed over. This is checked before the next
    // line may clear them.
    EXPECT_EQ(stream.decodedSize(), bytes.size());
    // inflateRaw returns no bytes for these two endings, but a windowed reader has already handed
    // some over by the time it finds out. Clearing them makes the two results comparable.
    if (stream.status() == InflateStatus::badCode || stream.status() == InflateStatus::tooLarge) bytes.clear();
    return {bytes, stream.status()};
}

// Windows smaller than a distance reaches, steps smaller and larger than the
// window (which then grows), stored blocks split across windows: the same
// bytes and the same ending as decoding the stream whole.
TEST(InflateStreamWindow, DecodesAsTheWholeStreamDoes) {
    struct Shape {
        std::size_t window;
        std::size_t step;
    };
    // A window of 1 byte is smaller than nearly any distance, a step of 65536 exceeds its window
    // of 40000, and the last shape holds any of the sample inputs whole.
    const Shape shapes[] = {{1, 1}, {300, 7}, {4096, 1000}, {40'000, 65'536}, {1 << 20, 1 << 20}};
    std::vector<std::pair<std::string, std::string>> streams;
    for (const auto& [name, input] : sampleInputs())
        for (const int level : {0, 1, 6, 9}) streams.emplace_back(name + " level " + std::to_string(level), zlibDeflate(input, level));
    for (const BadStream& c : badStreams()) streams.emplace_back(c.rule, c.stream);
    const std::string sheet = zlibDeflate(sampleInputs()[0].second, 9);
    for (const std::size_t cut : {std::size_t{0}, std::size_t{1}, sheet.size() / 3, sheet.size() - 1})
        streams.emplace_back("cut at " + std::to_string(cut), sheet.substr(0, cut));
    for (const auto& [name, compressed] : streams) {
        // The whole-stream result is the reference, for broken and cut streams as well, so this
        // test needs no expectations of its own.
        const InflateResult whole = inflateRaw(compressed);
        for (const Shape& shape : shapes) {
            const InflateResult windowed = streamed(compressed, shape.window, shape.step);
            ASSERT_EQ(windowed.status, whole.status) << name << " window " << shape.window << " step " << shape.step;
            ASSERT_TRUE(windowed.bytes == whole.bytes) << name << " window " << shape.window << " step " << shape.step;
        }
    }
}

TEST(InflateStreamWindow, KeepsTheLimitOfTheWholeStream) {
    const std::string input(5000, 'q');
    for (const int level : {0, 6}) {
        const std::string compressed = zlibDeflate(input, level);
        // The limit counts everything decoded, not what the window holds: at most 10 bytes are
        // taken at a time here, and 4999 is still refused for 5000 bytes.
        EXPECT_EQ(streamed(compressed, 64, 10, 5000).status, InflateStatus::finished) << level;
        EXPECT_EQ(streamed(compressed, 64, 10, 4999).status, InflateStatus::tooLarge) << level;
    }
}

}  // namespace
}  // namespace tallyrise
