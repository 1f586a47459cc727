#include "intake/header_row.hpp"

#include <algorithm>
#include <vector>

#include "intake/csv_reader.hpp"
#include "intake/text_rules.hpp"

namespace tallyrise {
namespace {

struct Line {
    std::size_t offset;
    std::size_t fields = 0;  // fields, filled or not
    std::size_t filled = 0;  // fields with text
    bool names = false;      // two or more filled fields, none of them a number
};

// A field that reads as a number (amounts, counts, years) is data, not a name.
bool isNumberLike(std::string_view text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
    });
}

Line readLine(std::string_view line, std::size_t offset, char delimiter) {
    Line read{offset};
    if (isBlankText(line)) return read;
    // One line on its own: a quoted field broken over lines is not looked into.
    std::string text(line);
    text.push_back('\n');
    text.push_back(delimiter);  // a second record fixes the delimiter to the whole text's
    const RawRows rows = parseCsv(text);
    if (rows.empty()) return read;
    const std::vector<std::string>& fields = rows.front();
    read.fields = fields.size();
    bool anyNumber = false;
    for (const std::string& field : fields) {
        const std::string_view trimmed = trimText(field);
        if (trimmed.empty()) continue;
        ++read.filled;
        anyNumber = anyNumber || isNumberLike(trimmed);
    }
    read.names = read.filled >= 2 && !anyNumber;
    return read;
}

}  // namespace

HeaderRowStart findHeaderRow(std::string_view text) {
    const char delimiter = detectDelimiter(text);
    std::vector<Line> lines;
    for (std::size_t at = 0; at < text.size() && lines.size() < kHeaderSearchLines;) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end - at > kMaxHeaderSearchLineBytes) break;
        lines.push_back(readLine(text.substr(at, end - at), at, delimiter));
        at = end + 1;
    }
    std::size_t mostAbove = 0;  // the most filled fields of a line above
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const Line& line = lines[i];
        if (line.filled > mostAbove && line.names) {
            const auto next = std::find_if(lines.begin() + std::ptrdiff_t(i) + 1, lines.end(),
                                           [](const Line& l) { return l.filled > 0; });
            if (next != lines.end() && next->fields == line.fields)
                return i == 0 ? HeaderRowStart{} : HeaderRowStart{line.offset, i};
        }
        if (i == 0 && line.filled >= 2) return {};  // a first line of several fields is the header
        mostAbove = std::max(mostAbove, line.filled);
    }
    return {};
}

}  // namespace tallyrise
