#pragma once
// Builders for the tests: raw DEFLATE through zlib, a bit writer for
// hand-made streams, and a small ZIP writer whose every field can be bent.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrise::test {

// Raw DEFLATE of `data` by zlib (window bits 9-15, any level and strategy).
std::string zlibDeflate(std::string_view data, int level = 6, int strategy = 0, int windowBits = 15);

// Writes a bit stream in DEFLATE's order: values least significant bit
// first, Huffman codes most significant bit first.
class BitWriter {
public:
    void bits(std::uint32_t value, unsigned count);
    void code(std::uint32_t code, unsigned length);
    // A dynamic block header and its code-length code; then the code-length
    // symbols go through lengthSymbol().
    void dynamicHeader(bool last, unsigned litLenCount, unsigned distanceCount,
                       const std::vector<std::uint8_t>& codeLengthLengths);
    void lengthSymbol(unsigned symbol);
    std::string finish();

private:
    std::string bytes_;
    std::uint32_t pending_ = 0;
    unsigned pendingCount_ = 0;
    std::vector<std::uint8_t> codeLengthLengths_;
};

// The canonical code of each symbol for the given lengths (0 = unused).
std::vector<std::uint32_t> canonicalCodes(const std::vector<std::uint8_t>& lengths);

struct ZipEntryFields {
    std::string name;
    std::string stored;  // the bytes as they sit in the archive
    std::uint16_t method = 0;
    std::uint16_t flags = 0;
    std::uint32_t declaredSize = 0;
};

struct BuiltZip {
    std::string bytes;
    std::vector<std::size_t> localHeaders;  // offset of each entry's local header
    std::size_t directory = 0;              // offset of the central directory
    std::size_t endRecord = 0;              // offset of the end record
};

class ZipWriter {
public:
    ZipWriter& stored(std::string name, std::string content);
    ZipWriter& deflated(std::string name, std::string content);
    ZipWriter& entry(ZipEntryFields fields);
    // `countOverride` replaces the entry count written in the end record.
    BuiltZip build(std::string_view comment = {}, std::optional<std::uint16_t> countOverride = {}) const;

private:
    std::vector<ZipEntryFields> entries_;
};

// Little-endian patching of built archives.
void put16(std::string& bytes, std::size_t offset, std::uint16_t value);
void put32(std::string& bytes, std::size_t offset, std::uint32_t value);

// A workbook from its parts (deflated), with the given sheet XML as
// xl/worksheets/sheet1.xml and a workbook naming one sheet.
std::string workbookWithSheet(std::string_view sheetXml, std::string_view sharedStringsXml = {},
                              std::string_view stylesXml = {}, std::string_view workbookXml = {});

}  // namespace tallyrise::test
