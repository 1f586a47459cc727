#pragma once
// The ZIP container of a workbook: its directory, read in place from the
// archive's bytes, and the content of named entries, decoded on demand.
//
// Only what a workbook needs is supported: one disk, no ZIP64, no encryption,
// methods 0 (stored) and 8 (DEFLATE). The archive is untrusted: every offset
// is checked against the data, the entry count and the declared and decoded
// sizes are capped, and every defect throws FileReadError with a message for
// the user. No CRC is checked.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tallyrise {

inline constexpr std::size_t kMaxArchiveEntries = 4'096;
inline constexpr std::uint64_t kMaxArchiveBytes = 67'108'864;  // 64 MiB, all entries together

struct ZipEntryInfo {
    std::uint32_t compressedSize = 0;
    std::uint32_t declaredSize = 0;  // the uncompressed size the directory records (untrusted)
    std::uint16_t flags = 0;  // general-purpose flags; bit 0 marks encryption
    std::uint32_t localHeaderOffset = 0;
    std::uint16_t method = 0;
};

struct ZipContainer {
    std::string_view data;  // the whole archive; must outlive the container
    std::unordered_map<std::string, ZipEntryInfo> entries;  // by normalised name
    std::uint64_t extractedTotal = 0;  // bytes returned by entry reads so far
};

// Reads the central directory. Throws FileReadError when the archive is not
// one, is damaged or truncated, has more than 4,096 entries, or declares an
// entry above 32 MiB or above 64 MiB in all (also for entries never read).
ZipContainer openZipContainer(std::string_view bytes);

// The content of the entry listed under `name` (looked up exactly as given),
// or nothing when no such entry is listed. Throws FileReadError on a defect of
// the entry, when it decodes past 32 MiB, or when the reads of one container
// return more than 64 MiB in all.
std::optional<std::string> readEntry(ZipContainer& zip, std::string_view name);

// The bytes an entry is stored as, before decoding. Throws FileReadError as
// readEntry does for an encrypted, damaged or truncated entry.
std::string_view storedBytes(const ZipContainer& zip, const ZipEntryInfo& info);

// Like readEntry, but a missing entry throws "The XLSX file is missing NAME.".
std::string readRequiredEntry(ZipContainer& zip, std::string_view name);

// An entry path without leading slashes, empty or "." segments; ".." drops the
// segment before it. Case and backslashes are kept.
std::string normaliseEntryPath(std::string_view path);

}  // namespace tallyrise
