#include "intake/xlsx_sheet_stream.hpp"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "intake/inflate.hpp"
#include "intake/loaded_table.hpp"
#include "base/utf8.hpp"
#include "intake/xlsx_sheet_batches.hpp"
#include "intake/xlsx_xml.hpp"

namespace tallyrise {
namespace {

constexpr std::string_view kSheetData = "sheetData";
constexpr std::string_view kRowEnd = "</row>";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kDeflated = 8;
// The whole reading cuts the rows into batches of about a megabyte and
// scans a batch only when its tree, with the skeleton's, could not pass the
// trees' memory limit (four megabytes of text). With rows and skeleton
// bounded by these, every batch it would cut of a sheet read here passes.
constexpr std::size_t kLongestRow = std::size_t{512} << 10;
constexpr std::size_t kLargestSkeleton = std::size_t{256} << 10;

// Scans a batch of whole rows: false when any byte or row needs the whole
// reading (malformed UTF-8 is repaired there), or the sink refused a row.
bool scanBatch(SheetRowReader& reader, std::string_view batch) {
    if (!isWellFormedUtf8(batch)) return false;
    std::size_t rowsRead = 0;
    std::exception_ptr refusal;
    return reader.scanRows(batch, rowsRead, refusal);
}

// Whether the sheet's text without sheetData's content is what the whole
// reading accepts as the frame of its batches: well-formed, with sheetData
// (its tag's name at `nameStart`) the first such element, and empty.
bool skeletonHolds(std::string& skeleton, std::size_t nameStart) {
    if (!isWellFormedUtf8(skeleton)) return false;
    // Refuses declarations, names bad character references as the whole
    // reading does; a second byte-order mark would be taken off here only.
    if (prepareXmlText(skeleton).data() != skeleton.data()) return false;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer_inplace(skeleton.data(), skeleton.size(), kXmlParseOptions, pugi::encoding_utf8);
    checkTreeMemory(parsed);
    if (!parsed) return false;
    const pugi::xml_node first = firstElement(document, kSheetData);
    return first.name() == skeleton.data() + nameStart && !first.first_child();
}

// The sheet's rows into the reader, whole rows at a time; false when the
// whole reading must take the sheet.
bool streamRows(InflateStream& stream, SheetRowReader& reader, const SheetStreamSizes& sizes) {
    // The head, up to the start of sheetData's content. A start found in
    // the bytes decoded so far is the whole text's.
    std::optional<ContentStart> start;
    std::size_t markBytes = 0;
    for (std::size_t want = sizes.batchBytes;; want *= 2) {
        const bool more = stream.fill(want);
        const std::string_view text = stream.pending();
        markBytes = text.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
        start = findContentStart(text.substr(markBytes), kSheetData);
        if (start) break;
        if (!more || text.size() > kLargestSkeleton) return false;
    }
    std::string skeleton(stream.pending().substr(markBytes, start->contentStart));
    stream.release(markBytes + start->contentStart);

    // The rows, cut after the last row end tag of what is decoded.
    std::size_t want = sizes.batchBytes;
    while (stream.fill(want)) {
        const std::string_view text = stream.pending();
        const std::size_t cut = text.rfind(kRowEnd);
        if (cut == std::string_view::npos) {
            if (text.size() >= kLongestRow) return false;
            want = text.size() * 2;
            continue;
        }
        const std::size_t batch = cut + kRowEnd.size();
        if (!scanBatch(reader, text.substr(0, batch))) return false;
        stream.release(batch);
        want = sizes.batchBytes;
    }

    // The last rows, then sheetData's (last) end tag and what follows it.
    const std::string_view rest = stream.pending();
    const std::size_t contentEnd = findContentEnd(rest, kSheetData, 0);
    if (contentEnd == std::string_view::npos || rest.size() - contentEnd + skeleton.size() > kLargestSkeleton ||
        !scanBatch(reader, rest.substr(0, contentEnd)))
        return false;
    skeleton.append(rest.substr(contentEnd));
    return skeletonHolds(skeleton, start->nameStart);
}

}  // namespace

bool readSheetStreamed(ZipContainer& zip, const ZipEntryInfo& entry, SheetRowReader& reader,
                       const SheetStreamSizes& sizes) {
    if (entry.method != kDeflated) return false;
    InflateStream stream(storedBytes(zip, entry), kMaxEntryBytes, sizes.window);
    bool read = false;
    try {
        read = streamRows(stream, reader, sizes) && stream.status() == InflateStatus::finished &&
               zip.extractedTotal + stream.decodedSize() <= kMaxArchiveBytes;
    } catch (const FileReadError&) {
        // A refusal stands only where the whole reading finds it.
    }
    if (!read) {
        reader.restart();
        return false;
    }
    zip.extractedTotal += stream.decodedSize();
    return true;
}

}  // namespace tallyrise
