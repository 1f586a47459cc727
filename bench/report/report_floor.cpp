// The least work a payments report needs on this machine, as a process like
// the tool: read the file once, find the date and amount of every row, and
// turn both into numbers. report_floor csv|xlsx FILE prints the row count
// and the sums, so that no step can be left out by the compiler.
//
// csv:  one read, a memchr-based scan of the records (quoted fields
//       included), the amounts ("$1,200.00", "-$49.00", "($49.00)") and the
//       dates ("2025-03-14 09:26:53", "14/03/2025", "Mar 14, 2025") parsed.
// xlsx: one read, the sheet part found in the central directory and inflated
//       by libdeflate into a buffer of its recorded size, a memchr-based scan
//       for the values, the date serials and amounts parsed as numbers.
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <libdeflate.h>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Buffer {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};

Buffer readFile(const char* path) {
    Buffer buffer;
    const int fd = ::open(path, O_RDONLY);
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0) return buffer;
    buffer.data.reset(new char[static_cast<std::size_t>(info.st_size)]);  // not zero-filled
    while (buffer.size < static_cast<std::size_t>(info.st_size)) {
        const ssize_t got = ::read(fd, buffer.data.get() + buffer.size, static_cast<std::size_t>(info.st_size) - buffer.size);
        if (got <= 0) break;
        buffer.size += static_cast<std::size_t>(got);
    }
    ::close(fd);
    return buffer;
}

struct Totals {
    std::size_t rows = 0;
    double amounts = 0;
    long long days = 0;
};

double parseAmount(std::string_view cell) {
    const bool negative = cell.find_first_of("-(") != std::string_view::npos;
    double value = 0, part = 0;
    // Digits with thousands separators: the groups before the point, then the cents.
    const char* p = cell.data();
    const char* const end = p + cell.size();
    while (p < end && (*p < '0' || *p > '9')) ++p;
    while (p < end) {
        const auto [next, error] = std::from_chars(p, end, part);
        if (error != std::errc()) break;
        const bool grouped = next < end && *next == ',';
        value = grouped ? (value + part) * 1000 : value + part;
        p = next + (grouped ? 1 : 0);
        if (!grouped) break;
    }
    return negative ? -value : value;
}

int number(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

long long parseDate(std::string_view cell) {
    int year = 0, month = 0, day = 0;
    if (cell.size() >= 10 && cell[4] == '-') {
        year = number(cell.substr(0, 4)), month = number(cell.substr(5, 2)), day = number(cell.substr(8, 2));
    } else if (cell.size() >= 10 && cell[2] == '/') {
        day = number(cell.substr(0, 2)), month = number(cell.substr(3, 2)), year = number(cell.substr(6, 4));
    } else if (cell.size() >= 11) {
        static constexpr std::string_view kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
        month = static_cast<int>(kMonths.find(cell.substr(0, 3)) / 3 + 1);
        const std::size_t comma = cell.find(',');
        day = number(cell.substr(4, comma - 4));
        year = number(cell.substr(comma + 2, 4));
    }
    return year * 372LL + month * 31 + day;
}

Totals csvFloor(std::string_view text) {
    Totals totals;
    const char* p = static_cast<const char*>(std::memchr(text.data(), '\n', text.size())) + 1;  // past the header
    const char* const end = text.data() + text.size();
    while (p < end) {
        std::string_view fields[3];
        for (int field = 0; field < 3; ++field) {
            const char* stop;
            if (*p == '"') {
                ++p;
                stop = static_cast<const char*>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
                fields[field] = std::string_view(p, static_cast<std::size_t>(stop - p));
                ++stop;
            } else {
                stop = static_cast<const char*>(std::memchr(p, ',', static_cast<std::size_t>(end - p)));
                fields[field] = std::string_view(p, static_cast<std::size_t>(stop - p));
            }
            p = stop + 1;
        }
        totals.days += parseDate(fields[1]);
        totals.amounts += parseAmount(fields[2]);
        ++totals.rows;
        const void* lineEnd = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
        p = lineEnd != nullptr ? static_cast<const char*>(lineEnd) + 1 : end;
    }
    return totals;
}

std::uint32_t le32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}
std::uint16_t le16(const char* p) {
    std::uint16_t v;
    std::memcpy(&v, p, 2);
    return v;
}

// The sheet part's inflated XML: located through the central directory.
Buffer inflateSheet(std::string_view zip) {
    constexpr std::string_view kSheet = "xl/worksheets/sheet1.xml";
    Buffer sheet;
    const std::size_t directoryEnd = zip.rfind("PK\x05\x06");
    std::size_t at = le32(zip.data() + directoryEnd + 16);
    const std::size_t entries = le16(zip.data() + directoryEnd + 10);
    for (std::size_t i = 0; i < entries; ++i) {
        const char* entry = zip.data() + at;
        const std::size_t nameLength = le16(entry + 28);
        if (std::string_view(entry + 46, nameLength) == kSheet) {
            const std::size_t compressed = le32(entry + 20), size = le32(entry + 24), local = le32(entry + 42);
            const char* data = zip.data() + local + 30 + le16(zip.data() + local + 26) + le16(zip.data() + local + 28);
            sheet.data.reset(new char[size]);
            libdeflate_decompressor* decompressor = libdeflate_alloc_decompressor();
            if (libdeflate_deflate_decompress(decompressor, data, compressed, sheet.data.get(), size, &sheet.size) !=
                LIBDEFLATE_SUCCESS)
                sheet.size = 0;
            libdeflate_free_decompressor(decompressor);
            return sheet;
        }
        at += 46 + nameLength + le16(entry + 30) + le16(entry + 32);
    }
    return sheet;
}

// Rows of four cells: customer (shared string), date serial, amount, interval.
Totals xlsxFloor(std::string_view xml) {
    Totals totals;
    std::size_t cell = 0;
    for (std::size_t at = xml.find("<v>"); at != std::string_view::npos; at = xml.find("<v>", at)) {
        at += 3;
        const std::size_t close = xml.find('<', at);
        double value = 0;
        std::from_chars(xml.data() + at, xml.data() + close, value);
        // The header row's four values are shared strings too.
        if (cell >= 4 && cell % 4 == 1) totals.days += static_cast<long long>(value);
        if (cell >= 4 && cell % 4 == 2) {
            totals.amounts += value;
            ++totals.rows;
        }
        ++cell;
        at = close;
    }
    return totals;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: report_floor csv|xlsx FILE\n");
        return 2;
    }
    const Buffer file = readFile(argv[2]);
    const std::string_view bytes(file.data.get(), file.size);
    Totals totals;
    if (std::string_view(argv[1]) == "csv") {
        totals = csvFloor(bytes);
    } else {
        const Buffer sheet = inflateSheet(bytes);
        totals = xlsxFloor(std::string_view(sheet.data.get(), sheet.size));
    }
    std::printf("%zu rows, amounts %.2f, days %lld\n", totals.rows, totals.amounts, totals.days);
    return totals.rows == 0 ? 1 : 0;
}
