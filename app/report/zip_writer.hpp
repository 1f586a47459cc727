#pragma once
// A ZIP archive built in memory, as a workbook's package is: every entry
// DEFLATE-compressed, dated 1980-01-01 so that the same content always gives
// the same bytes, no ZIP64 (an export stays far below 4 GiB).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrise {

class ZipWriter {
public:
    // Appends an entry named `name` (ASCII, "/" between folders).
    void add(std::string_view name, std::string_view content);
    // The central directory after the entries; the writer is spent.
    std::string finish();

private:
    struct Written {
        std::string name;
        std::uint32_t crc = 0;
        std::uint32_t compressedSize = 0;
        std::uint32_t size = 0;
        std::uint32_t offset = 0;
    };
    std::string archive_;
    std::vector<Written> entries_;
};

// The CRC-32 (ISO-HDLC) that ZIP stores per entry.
std::uint32_t crc32Of(std::string_view bytes);

}  // namespace tallyrise
