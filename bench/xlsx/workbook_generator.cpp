/*
 * Builds a payments .xlsx entirely in memory, in the order shared strings, worksheet XML,
 * compressed parts, ZIP archive. Cells refer to shared strings by position, so the table and the
 * rows have to agree on one numbering. The pseudo-random state is local and starts from a fixed
 * value, so the generated XML depends only on the row count. The names, raw parts and compressed
 * parts run in parallel: one index means the same part in all three.
 */
#include "workbook_generator.hpp"

#include <cstdint>
#include <stdexcept>

#include <zlib.h>

namespace tallyrise::bench {
namespace {

// Negative window bits make zlib emit a bare DEFLATE stream without its header and checksum, the
// form ZIP method 8 stores.
std::string deflateRaw(const std::string& data) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // Room for the worst case lets a single Z_FINISH call take the whole input; anything but
    // Z_STREAM_END is then an error.
    std::string out(deflateBound(&stream, data.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("deflate failed");
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// Low byte first, as ZIP requires; bits above the 16th are dropped. Through append32, 0x04034B50
// comes out as "PK" followed by bytes 3 and 4.
void append16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}
void append32(std::string& out, std::uint32_t v) {
    append16(out, v & 0xFFFF);
    append16(out, v >> 16);
}

// A ZIP archive of deflated entries (CRCs left 0: the reader checks none).
std::string zipOf(const std::vector<std::string>& names, const std::vector<std::string>& raw,
                  const std::vector<std::string>& deflated) {
    std::string out;
    std::vector<std::uint32_t> offsets;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Taken before the local header is written, because the central directory must point at
        // the header, not at the data.
        offsets.push_back(static_cast<std::uint32_t>(out.size()));
        append32(out, 0x04034B50);
        append16(out, 20);
        append16(out, 0);
        append16(out, 8);
        append32(out, 0);
        append32(out, 0);
        append32(out, static_cast<std::uint32_t>(deflated[i].size()));
        append32(out, static_cast<std::uint32_t>(raw[i].size()));
        append16(out, static_cast<std::uint32_t>(names[i].size()));
        append16(out, 0);
        out += names[i];
        out += deflated[i];
    }
    const auto directory = static_cast<std::uint32_t>(out.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        append32(out, 0x02014B50);
        append16(out, 20);
        append16(out, 20);
        append16(out, 0);
        append16(out, 8);
        append32(out, 0);
        append32(out, 0);
        append32(out, static_cast<std::uint32_t>(deflated[i].size()));
        append32(out, static_cast<std::uint32_t>(raw[i].size()));
        append16(out, static_cast<std::uint32_t>(names[i].size()));
        // Extra length, comment length, starting disk and internal attributes. Readers step over
        // an entry using the first two, so they must match what follows the name.
        for (int k = 0; k < 4; ++k) append16(out, 0);
        append32(out, 0);
        append32(out, offsets[i]);
        out += names[i];
    }
    // Fixed before the end record is appended, so that end - directory covers the central entries
    // alone.
    const auto end = static_cast<std::uint32_t>(out.size());
    append32(out, 0x06054B50);
    // One 32-bit zero fills two 16-bit disk numbers.
    append32(out, 0);
    append16(out, static_cast<std::uint32_t>(names.size()));
    append16(out, static_cast<std::uint32_t>(names.size()));
    append32(out, end - directory);
    append32(out, directory);
    append16(out, 0);
    return out;
}

constexpr const char* kMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

}  // namespace

// With 0 or 1 rows the loop is skipped and the sheet holds just the header row.
GeneratedWorkbook generatePaymentsWorkbook(std::size_t rows) {
    // The added 1 keeps the modulus below from being zero when there are fewer than 10 rows.
    const std::size_t customers = rows / 10 + 1;
    std::string shared = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst xmlns=\"") +
                         kMain + "\">";
    // The order sets the shared string indices: the header cells use 0 to 3, "month" is 4, "year"
    // is 5, and customers start at 6. Adding a text here means changing customer + 6 below.
    const char* fixed[] = {"Customer ID", "Paid at", "Amount", "Interval", "month", "year"};
    for (const char* text : fixed) shared += std::string("<si><t>") + text + "</t></si>";
    for (std::size_t c = 0; c < customers; ++c) {
        char id[32];
        // 7919 shares no factor with 100,000,000, so ids stay distinct up to that many customers
        // while looking scattered: customer 1 becomes cus_00007919, customer 20,000 becomes
        // cus_58380000.
        std::snprintf(id, sizeof id, "cus_%08zu", c * 7919 % 100'000'000);
        shared += std::string("<si><t>") + id + "</t></si>";
    }
    shared += "</sst>";

    std::string sheet = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<worksheet xmlns=\"") +
                        kMain + "\"><dimension ref=\"A1:D" + std::to_string(rows) + "\"/><sheetData>";
    sheet += "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
             "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c></row>";
    std::uint64_t state = 20260101;
    for (std::size_t r = 2; r <= rows; ++r) {
        // A linear congruential step that relies on unsigned wraparound at 64 bits. The shift
        // below keeps the upper 31 bits, since the low ones repeat with short periods.
        state = state * 6364136223846793005u + 1442695040888963407u;
        const auto random = static_cast<std::uint32_t>(state >> 33);
        const std::size_t customer = random % customers;
        const bool yearly = customer % 10 == 0;
        // Never decreases as r grows. For 200,000 rows, row 2 gives 2192 / 200000 = 0, so serial
        // 45108, and the last row gives 45108 + 1096 = 46204.
        const unsigned day = 45108 + static_cast<unsigned>((r * 1096) / rows);  // 2023-07-01 onwards, in order
        // Yearly prices run from 490.00 to 890.00 in steps of 100, monthly ones from 19.00 to
        // 99.00 in steps of 10.
        const unsigned cents = yearly ? 49'000 + (random % 5) * 10'000 : 1'900 + (random % 9) * 1'000;
        char line[256];
        // Style 1 on the date cell selects the second cellXfs entry, whose format 14 marks the
        // number as a date. Output past 255 characters would be cut, so a longer row needs a
        // larger buffer.
        std::snprintf(line, sizeof line,
                      "<row r=\"%zu\"><c r=\"A%zu\" t=\"s\"><v>%zu</v></c><c r=\"B%zu\" s=\"1\"><v>%u</v></c>"
                      "<c r=\"C%zu\"><v>%u.%02u</v></c><c r=\"D%zu\" t=\"s\"><v>%d</v></c></row>",
                      r, r, customer + 6, r, day, r, cents / 100, cents % 100, r, yearly ? 5 : 4);
        sheet += line;
    }
    sheet += "</sheetData></worksheet>";

    GeneratedWorkbook book;
    // Same order as the parts below. The worksheet stays last because the benchmarks fetch it with
    // back().
    book.partNames = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml", "xl/styles.xml",
                      "xl/worksheets/sheet1.xml"};
    book.parts = {
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<workbook xmlns=\"") + kMain +
            "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><workbookPr/>"
            "<sheets><sheet name=\"Payments\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<Relationships xmlns=\"http://schemas."
        "openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas."
        "openxmlformats.org/officeDocument/2006/relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "</Relationships>",
        shared,
        std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<styleSheet xmlns=\"") + kMain +
            "\"><cellXfs count=\"2\"><xf numFmtId=\"0\"/><xf numFmtId=\"14\" applyNumberFormat=\"1\"/></cellXfs>"
            "</styleSheet>",
        sheet,
    };
    for (const std::string& part : book.parts) book.compressed.push_back(deflateRaw(part));
    book.bytes = zipOf(book.partNames, book.parts, book.compressed);
    return book;
}

}  // namespace tallyrise::bench
