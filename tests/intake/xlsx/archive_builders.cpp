/*
 * Builds DEFLATE streams and ZIP archives byte by byte for the tests. ZipWriter collects entries
 * in call order, and build() lays out local headers with their data, then the central directory,
 * then the end record, noting the offsets so that a test can patch fields with put16 and put32.
 * BitWriter composes streams by hand; dynamicHeader() must run before lengthSymbol(), which reads
 * the code lengths it keeps. Field values are written as given, so an archive may contradict
 * itself.
 */
#include "archive_builders.hpp"

#include <stdexcept>

#include <zlib.h>

namespace tallyrise::test {

std::string zlibDeflate(std::string_view data, int level, int strategy, int windowBits) {
    z_stream stream{};
    // Negative window bits make zlib emit raw DEFLATE without its own header and trailer, which is
    // the form a ZIP entry holds.
    if (deflateInit2(&stream, level, Z_DEFLATED, -windowBits, 8, strategy) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    // Sized to the upper bound so that a single deflate call with Z_FINISH can complete; the
    // string is cut to the real length afterwards.
    std::string out(deflateBound(&stream, data.size()) + 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate failed");
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Fills pending_ from its lowest bit and moves it to bytes_ after eight bits. For example, bits(1,
// 1) followed by bits(2, 2) adds 1, 0, 1 and leaves pending_ at 5.
void BitWriter::bits(std::uint32_t value, unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        pending_ |= ((value >> i) & 1u) << pendingCount_;
        if (++pendingCount_ == 8) {
            bytes_ += static_cast<char>(pending_);
            pending_ = 0;
            pendingCount_ = 0;
        }
    }
}

// Sends one bit at a time from the top, since bits() alone would reverse the code: code(6, 3) adds
// 1, 1, 0.
void BitWriter::code(std::uint32_t code, unsigned length) {
    for (unsigned i = length; i-- > 0;) bits((code >> i) & 1u, 1);
}

// Codes of one length are consecutive in symbol order, and the counter doubles on the way to the
// next length. Lengths {2, 1, 3, 3} give binary 10, 0, 110 and 111. Unused symbols keep code 0.
std::vector<std::uint32_t> canonicalCodes(const std::vector<std::uint8_t>& lengths) {
    std::vector<std::uint32_t> codes(lengths.size());
    std::uint32_t code = 0;
    for (unsigned len = 1; len <= 15; ++len, code <<= 1)
        for (std::size_t s = 0; s < lengths.size(); ++s)
            if (lengths[s] == len) codes[s] = code++;
    return codes;
}

void BitWriter::dynamicHeader(bool last, unsigned litLenCount, unsigned distanceCount,
                              const std::vector<std::uint8_t>& codeLengthLengths) {
    // DEFLATE's fixed order for sending the code-length code lengths; they are stored by symbol
    // and only sent in this order.
    static constexpr unsigned kOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
    bits(last ? 1 : 0, 1);
    bits(2, 2);
    // Counts are sent as offsets from their minimum, so litLenCount must be at least 257 and
    // distanceCount at least 1.
    bits(litLenCount - 257, 5);
    bits(distanceCount - 1, 5);
    // All 19 lengths are sent, even trailing zeros, so the loop below needs no shorter case.
    bits(19 - 4, 4);
    codeLengthLengths_ = codeLengthLengths;
    // Pads a short list with zeros, meaning unused, so that each index in kOrder is in range.
    codeLengthLengths_.resize(19);
    for (unsigned i = 0; i < 19; ++i) bits(codeLengthLengths_[kOrder[i]], 3);
}

// Writes the symbol's code only. The repeat symbols 16, 17 and 18 carry extra bits, which the
// caller adds with bits().
void BitWriter::lengthSymbol(unsigned symbol) {
    const std::vector<std::uint32_t> codes = canonicalCodes(codeLengthLengths_);
    code(codes[symbol], codeLengthLengths_[symbol]);
}

std::string BitWriter::finish() {
    std::string out = bytes_;
    // The last partial byte goes out with its unused high bits zero.
    if (pendingCount_ != 0) out += static_cast<char>(pending_);
    return out;
}

// Overwrites bytes in place and never grows the string, so the whole field must already exist at
// offset.
void put16(std::string& bytes, std::size_t offset, std::uint16_t value) {
    bytes[offset] = static_cast<char>(value & 0xFF);
    bytes[offset + 1] = static_cast<char>(value >> 8);
}

void put32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    put16(bytes, offset, static_cast<std::uint16_t>(value & 0xFFFF));
    put16(bytes, offset + 2, static_cast<std::uint16_t>(value >> 16));
}

namespace {
void append16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
}
void append32(std::string& out, std::uint32_t value) {
    append16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    append16(out, static_cast<std::uint16_t>(value >> 16));
}
}  // namespace

ZipWriter& ZipWriter::stored(std::string name, std::string content) {
    // Taken before content is moved from in the next statement.
    const auto size = static_cast<std::uint32_t>(content.size());
    return entry({std::move(name), std::move(content), 0, 0, size});
}

ZipWriter& ZipWriter::deflated(std::string name, std::string content) {
    const auto size = static_cast<std::uint32_t>(content.size());
    return entry({std::move(name), zlibDeflate(content), 8, 0, size});
}

ZipWriter& ZipWriter::entry(ZipEntryFields fields) {
    entries_.push_back(std::move(fields));
    return *this;
}

BuiltZip ZipWriter::build(std::string_view comment, std::optional<std::uint16_t> countOverride) const {
    BuiltZip zip;
    std::string& out = zip.bytes;
    for (const ZipEntryFields& e : entries_) {
        // Recorded before the signature is written, because the central directory must point at
        // the header's first byte.
        zip.localHeaders.push_back(out.size());
        append32(out, 0x04034B50);
        append16(out, 20);
        append16(out, e.flags);
        append16(out, e.method);
        append32(out, 0);  // time and date
        append32(out, 0);  // CRC-32, never checked
        append32(out, static_cast<std::uint32_t>(e.stored.size()));
        // Comes from the entry, not from its data, so it can differ from what the data unpacks to.
        append32(out, e.declaredSize);
        append16(out, static_cast<std::uint16_t>(e.name.size()));
        append16(out, 0);
        out += e.name;
        out += e.stored;
    }
    zip.directory = out.size();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const ZipEntryFields& e = entries_[i];
        append32(out, 0x02014B50);
        append16(out, 20);
        append16(out, 20);
        append16(out, e.flags);
        append16(out, e.method);
        append32(out, 0);
        append32(out, 0);
        append32(out, static_cast<std::uint32_t>(e.stored.size()));
        append32(out, e.declaredSize);
        append16(out, static_cast<std::uint16_t>(e.name.size()));
        append16(out, 0);  // extra
        append16(out, 0);  // comment
        append16(out, 0);  // disk
        append16(out, 0);  // internal attributes
        append32(out, 0);  // external attributes
        append32(out, static_cast<std::uint32_t>(zip.localHeaders[i]));
        out += e.name;
    }
    zip.endRecord = out.size();
    // The override changes only the count; the directory still lists each entry.
    const auto count = countOverride.value_or(static_cast<std::uint16_t>(entries_.size()));
    append32(out, 0x06054B50);
    append16(out, 0);
    append16(out, 0);
    append16(out, count);
    append16(out, count);
    // endRecord was noted before this record began, so the difference is the size of the directory
    // alone.
    append32(out, static_cast<std::uint32_t>(zip.endRecord - zip.directory));
    append32(out, static_cast<std::uint32_t>(zip.directory));
    append16(out, static_cast<std::uint16_t>(comment.size()));
    out += comment;
    return zip;
}

std::string workbookWithSheet(std::string_view sheetXml, std::string_view sharedStringsXml,
                              std::string_view stylesXml, std::string_view workbookXml) {
    ZipWriter writer;
    writer.deflated("xl/workbook.xml",
                    workbookXml.empty() ? std::string("<workbook><sheets><sheet name=\"Data\"/></sheets></workbook>")
                                        : std::string(workbookXml));
    // An empty argument leaves the part out of the archive instead of adding an empty one.
    if (!sharedStringsXml.empty()) writer.deflated("xl/sharedStrings.xml", std::string(sharedStringsXml));
    if (!stylesXml.empty()) writer.deflated("xl/styles.xml", std::string(stylesXml));
    writer.deflated("xl/worksheets/sheet1.xml", std::string(sheetXml));
    return writer.build().bytes;
}

}  // namespace tallyrise::test
