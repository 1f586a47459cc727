#include "intake/header_row.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "intake/csv_reader.hpp"
#include "base/text_rules.hpp"

namespace tallyrise {
namespace {

// A field that reads as a number (amounts, counts, years) is data, not a name.
bool isNumberLike(std::string_view text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || static_cast<unsigned char>(c) >= 0x80;
    });
}

RowShape lineShape(std::string_view line, char delimiter) {
    if (isBlankText(line)) return {};
    // One line on its own: a quoted field broken over lines is not looked into.
    std::string text(line);
    text.push_back('\n');
    text.push_back(delimiter);  // a second record makes the delimiter the whole text's
    const RawRows rows = parseCsv(text);
    if (rows.empty()) return {};
    std::vector<std::string_view> fields(rows.front().begin(), rows.front().end());
    return rowShape(fields);
}

}  // namespace

RowShape rowShape(std::span<const std::string_view> fields) {
    RowShape shape;
    shape.width = fields.size();
    bool anyNumber = false;
    for (const std::string_view field : fields) {
        const std::string_view trimmed = trimText(field);
        if (trimmed.empty()) continue;
        ++shape.filled;
        anyNumber = anyNumber || isNumberLike(trimmed);
    }
    shape.names = shape.filled >= 2 && !anyNumber;
    return shape;
}

std::optional<std::size_t> findHeaderAmong(std::span<const RowShape> rows) {
    // Blank lines before the first row with text are no title: readers skip them.
    const auto first = std::find_if(rows.begin(), rows.end(), [](const RowShape& r) { return r.filled > 0; });
    if (first == rows.end()) return std::nullopt;
    if (first->filled >= 2) return 0;
    std::size_t mostAbove = first->filled;  // the most filled fields of a row above
    for (std::size_t i = static_cast<std::size_t>(first - rows.begin()) + 1; i + 1 < rows.size(); ++i) {
        const RowShape& row = rows[i];
        if (row.names && row.filled > mostAbove) {
            const auto next = std::find_if(rows.begin() + std::ptrdiff_t(i) + 1, rows.end(),
                                           [](const RowShape& r) { return r.filled > 0; });
            // A data row fits under its header; a spreadsheet row ends at its last filled cell.
            if (next != rows.end() && next->width <= row.width && next->filled >= 2) return i;
        }
        mostAbove = std::max(mostAbove, row.filled);
    }
    return std::nullopt;
}

HeaderRowStart findHeaderRow(std::string_view text) {
    const char delimiter = detectDelimiter(text);
    std::vector<RowShape> shapes;
    std::vector<std::size_t> offsets;
    for (std::size_t at = 0; at < text.size() && shapes.size() < kHeaderSearchLines;) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        if (end - at > kMaxHeaderSearchLineBytes) break;
        shapes.push_back(lineShape(text.substr(at, end - at), delimiter));
        offsets.push_back(at);
        at = end + 1;
    }
    const std::optional<std::size_t> header = findHeaderAmong(shapes);
    if (!header || *header == 0) return {};
    return {offsets[*header], *header};
}

}  // namespace tallyrise
