/*
 * Builds a ZIP archive by appending to one string. Each add writes a local header, the name and
 * the compressed data at once, and remembers the sizes, checksum and offset. finish repeats these
 * in the central directory and closes with the end record that tells a reader where the directory
 * starts. It is called once, after the last add.
 */
#include "report/zip_writer.hpp"

#include <array>

#include "report/deflate_encoder.hpp"

namespace tallyrise {
namespace {

constexpr std::uint16_t kVersion = 20;  // 2.0: DEFLATE
constexpr std::uint16_t kDeflate = 8;
// Years since 1980 sit from bit 9 up, the month in bits 5 to 8 and the day in the low five bits.
// Month and day count from 1, so zero would be no valid date.
constexpr std::uint16_t kDosDate = (0 << 9) | (1 << 5) | 1;  // 1980-01-01

// ZIP numbers are stored low byte first: put32 of 0x04034B50 gives the bytes 50 4B 03 04, which
// begin with "PK". Bits above the sixteenth are dropped.
void put16(std::string& out, std::uint32_t value) {
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// The fields a local header and its directory record share, from the version
// needed to the name's length.
void putCommon(std::string& out, std::uint32_t crc, std::uint32_t compressedSize, std::uint32_t size,
               std::size_t nameLength) {
    put16(out, kVersion);
    put16(out, 0);  // flags
    put16(out, kDeflate);
    put16(out, 0);  // time 00:00
    put16(out, kDosDate);
    put32(out, crc);
    put32(out, compressedSize);
    put32(out, size);
    put16(out, std::uint32_t(nameLength));
    put16(out, 0);  // extra field length
}

std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Eight shift steps work out in advance what one byte does to the checksum, lowest bit
        // first, so crc32Of needs one lookup per byte.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320U ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

}  // namespace

std::uint32_t crc32Of(std::string_view bytes) {
    static const std::array<std::uint32_t, 256> table = makeCrcTable();
    // The register starts with all bits set and is inverted at the end, so empty content gives 0.
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char byte : bytes) c = table[(c ^ std::uint8_t(byte)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFU;
}

void ZipWriter::add(std::string_view name, std::string_view content) {
    // Compressed before the header is written, because the compressed size stands in front of the
    // data.
    const std::string compressed = deflateRaw(content);
    // The checksum and size are of the uncompressed content. The offset is the archive's length
    // before this entry's header, so it must be taken before anything is appended.
    Written entry{std::string(name), crc32Of(content), std::uint32_t(compressed.size()),
                  std::uint32_t(content.size()), std::uint32_t(archive_.size())};
    put32(archive_, 0x04034B50);
    putCommon(archive_, entry.crc, entry.compressedSize, entry.size, name.size());
    archive_ += name;
    archive_ += compressed;
    entries_.push_back(std::move(entry));
}

std::string ZipWriter::finish() {
    // Taken before the first directory record; the end record needs it as the directory's start.
    const std::uint32_t directoryOffset = std::uint32_t(archive_.size());
    for (const Written& entry : entries_) {
        put32(archive_, 0x02014B50);
        put16(archive_, kVersion);  // made by
        putCommon(archive_, entry.crc, entry.compressedSize, entry.size, entry.name.size());
        put16(archive_, 0);  // comment length
        put16(archive_, 0);  // disk
        put16(archive_, 0);  // internal attributes
        put32(archive_, 0);  // external attributes
        put32(archive_, entry.offset);
        archive_ += entry.name;
    }
    // Measured after the last record and before the end record, which does not belong to the
    // directory.
    const std::uint32_t directorySize = std::uint32_t(archive_.size()) - directoryOffset;
    put32(archive_, 0x06054B50);
    put16(archive_, 0);
    put16(archive_, 0);
    // The count is written twice: entries on this disk and entries in total, equal in an archive
    // of one part.
    put16(archive_, std::uint32_t(entries_.size()));
    put16(archive_, std::uint32_t(entries_.size()));
    put32(archive_, directorySize);
    put32(archive_, directoryOffset);
    put16(archive_, 0);  // comment length
    // A member is not moved out by a plain return, so std::move spares a copy of the whole
    // archive.
    return std::move(archive_);
}

}  // namespace tallyrise
