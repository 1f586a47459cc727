/*
 * Lists the entries of a ZIP archive held in memory and decodes single entries on request.
 * openZipContainer finds the end record, walks the central directory it points to and fills a map
 * keyed by normalised path. readEntry then looks a name up, takes its bytes through storedBytes
 * and inflates them where the method asks for it. The container carries both the view of the
 * archive and a running total that readEntry raises, so one container must serve all reads of a
 * workbook for the total cap to hold.
 */
#include "intake/zip_container.hpp"

#include <algorithm>
#include <vector>

#include "intake/inflate.hpp"
#include "intake/loaded_table.hpp"
#include "base/printable_text.hpp"
#include "base/utf8.hpp"

namespace tallyrise {
namespace {

// The signatures are the values readLe yields, lowest byte first in the file: 0x06054B50 stands
// there as the bytes 50 4B 05 06.
constexpr std::uint32_t kEndRecordSignature = 0x06054B50;
constexpr std::uint32_t kDirectoryHeaderSignature = 0x02014B50;
constexpr std::uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kDirectoryHeaderSize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kMaxCommentSize = 65'535;

[[noreturn]] void fail(const char* message) { throw FileReadError(message); }

// Little-endian reads; any read past the end means the archive was cut short.
std::uint32_t readLe(std::string_view data, std::uint64_t offset, unsigned width) {
    // The offset is 64 bits wide, so a 32-bit offset taken from the archive plus a width cannot
    // wrap round and pass this test.
    if (offset + width > data.size()) fail("The XLSX archive is truncated.");
    std::uint32_t value = 0;
    for (unsigned i = width; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(data[offset + i]);
    return value;
}
std::uint16_t read16(std::string_view data, std::uint64_t offset) {
    return static_cast<std::uint16_t>(readLe(data, offset, 2));
}
std::uint32_t read32(std::string_view data, std::uint64_t offset) { return readLe(data, offset, 4); }

// The end record nearest the end, searched for within the longest comment a
// ZIP file may carry.
std::optional<std::size_t> findEndRecord(std::string_view data) {
    if (data.size() < kEndRecordSize) return std::nullopt;
    const std::size_t last = data.size() - kEndRecordSize;
    // The record starts at most kMaxCommentSize bytes before the last place it fits. For 100,000
    // bytes, last is 99,978 and first is 34,443. A shorter file is searched from 0, as the
    // subtraction would wrap.
    const std::size_t first = data.size() > kEndRecordSize + kMaxCommentSize
                                  ? data.size() - kEndRecordSize - kMaxCommentSize
                                  : 0;
    // The test compares before it decrements, so p runs from last down to first inclusive, and the
    // loop ends properly when first is 0.
    for (std::size_t p = last + 1; p-- > first;)
        if (read32(data, p) == kEndRecordSignature) return p;
    return std::nullopt;
}

}  // namespace

// Splits at slashes and keeps a stack of segments: "/xl/./worksheets/../styles.xml" keeps xl,
// pushes and pops worksheets, and gives "xl/styles.xml". Directory names pass through here before
// they become keys, so a lookup must use the same form.
std::string normaliseEntryPath(std::string_view path) {
    std::vector<std::string_view> kept;
    std::size_t start = 0;
    // Equality admits the piece after a trailing slash, and the empty path; both are empty
    // segments and add nothing.
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view segment = path.substr(start, slash - start);
        if (segment == "..") {
            // A ".." with nothing before it is dropped, so no ".." segment is left in the result.
            if (!kept.empty()) kept.pop_back();
        } else if (!segment.empty() && segment != ".") {
            kept.push_back(segment);
        }
        start = slash + 1;
    }
    std::string joined;
    joined.reserve(path.size());
    for (const std::string_view segment : kept) {
        if (!joined.empty()) joined += '/';
        joined += segment;
    }
    return joined;
}

ZipContainer openZipContainer(std::string_view bytes) {
    ZipContainer zip;
    zip.data = bytes;
    const std::optional<std::size_t> end = findEndRecord(bytes);
    if (!end) fail("This XLSX file is not a valid ZIP-based workbook.");

    const std::size_t count = read16(bytes, *end + 10);
    // Refused before any entry is looked at, so a huge directory costs nothing.
    if (count > kMaxArchiveEntries) fail("This XLSX workbook contains too many archive entries.");
    std::uint64_t header = read32(bytes, *end + 16);

    std::uint64_t declaredTotal = 0;
    std::size_t read = 0;
    for (; read < count; ++read) {
        // Leaving the loop early keeps read below count, which is reported as truncation
        // afterwards. Four bytes are enough to test the signature, so a wrong one counts as damage
        // even when the rest of the header is cut off.
        if (header + 4 > bytes.size()) break;
        if (read32(bytes, header) != kDirectoryHeaderSignature) fail("The XLSX archive directory is damaged.");
        if (header + kDirectoryHeaderSize > bytes.size()) break;

        ZipEntryInfo info;
        info.flags = read16(bytes, header + 8);
        info.method = read16(bytes, header + 10);
        info.compressedSize = read32(bytes, header + 20);
        const std::uint32_t declaredSize = read32(bytes, header + 24);
        info.declaredSize = declaredSize;
        const std::size_t nameLength = read16(bytes, header + 28);
        const std::size_t extraLength = read16(bytes, header + 30);
        const std::size_t commentLength = read16(bytes, header + 32);
        info.localHeaderOffset = read32(bytes, header + 42);

        // Declared sizes are checked for every entry, read or not: a workbook
        // carrying a bomb is refused whole.
        if (declaredSize > kMaxEntryBytes) fail("An XLSX archive entry expands beyond the safe limit.");
        declaredTotal += declaredSize;
        if (declaredTotal > kMaxArchiveBytes) fail("This XLSX workbook expands beyond the safe limit.");

        // The variable parts follow the fixed 46 bytes: with an 11-byte name, no extra field and
        // no comment, the next header is 57 bytes on.
        const std::uint64_t next = header + kDirectoryHeaderSize + nameLength + extraLength + commentLength;
        if (next > bytes.size()) fail("The XLSX archive directory is truncated.");

        const std::string_view rawName = bytes.substr(header + kDirectoryHeaderSize, nameLength);
        std::string name = normaliseEntryPath(isWellFormedUtf8(rawName) ? std::string(rawName) : repairUtf8(rawName));
        zip.entries.insert_or_assign(std::move(name), info);  // a later duplicate wins
        header = next;
    }
    if (read < count) fail("The XLSX archive is truncated.");
    return zip;
}

std::string_view storedBytes(const ZipContainer& zip, const ZipEntryInfo& info) {
    const std::string_view data = zip.data;
    if (info.flags & 1u) fail("Password-protected XLSX files are not supported.");
    if (read32(data, info.localHeaderOffset) != kLocalHeaderSignature)
        fail("The XLSX archive contains a damaged file entry.");
    // The name and extra lengths come from the local header, since its extra field may differ in
    // length from the directory's. An entry at 100 with a 19-byte name and no extra field has its
    // data at 149. The compressed size comes from the directory, as the local header of a streamed
    // entry may hold zero.
    const std::uint64_t start = std::uint64_t{info.localHeaderOffset} + kLocalHeaderSize +
                                read16(data, info.localHeaderOffset + 26) + read16(data, info.localHeaderOffset + 28);
    if (start + info.compressedSize > data.size()) fail("The XLSX archive entry is truncated.");
    return data.substr(start, info.compressedSize);
}

std::optional<std::string> readEntry(ZipContainer& zip, std::string_view name) {
    const auto found = zip.entries.find(std::string(name));
    if (found == zip.entries.end()) return std::nullopt;
    const ZipEntryInfo& info = found->second;
    const std::string_view stored = storedBytes(zip, info);

    std::string content;
    if (info.method == 0) {
        content.assign(stored);
    } else if (info.method == 8) {
        InflateResult decoded = inflateRaw(stored, kMaxEntryBytes, info.declaredSize);
        if (decoded.status == InflateStatus::tooLarge) fail("An XLSX archive entry expands beyond the safe limit.");
        if (decoded.status == InflateStatus::badCode) fail("The XLSX file contains a damaged part.");
        // A stream cut short or stopped by a defect yields what it decoded;
        // a truncated part then fails as XML.
        content = std::move(decoded.bytes);
    } else {
        fail("This XLSX file uses an unsupported ZIP compression method.");
    }

    // Counted after decoding, and again for each repeated read of an entry. Once past the cap the
    // total stays there, so later reads of listed entries from this container fail too.
    zip.extractedTotal += content.size();
    if (zip.extractedTotal > kMaxArchiveBytes) fail("This XLSX file is too large to open safely.");
    return content;
}

std::string readRequiredEntry(ZipContainer& zip, std::string_view name) {
    std::optional<std::string> content = readEntry(zip, name);
    if (!content) throw FileReadError("The XLSX file is missing " + quotedName(name) + ".");
    // Dereferencing the optional gives an lvalue, so without the move the whole content would be
    // copied.
    return std::move(*content);
}

}  // namespace tallyrise
