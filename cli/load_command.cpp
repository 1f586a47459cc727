// tallyrise load FILE [--json]: the file read as the app reads it, and the
// columns the app would choose.
#include <algorithm>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/column_mapping.hpp"
#include "analysis/column_roles.hpp"
#include "cli_io.hpp"
#include "commands.hpp"
#include "analysis/tool_definition.hpp"
#include "intake/intake_failure.hpp"
#include "intake/load_table.hpp"
#include "base/printable_text.hpp"
#include "base/utf8.hpp"

namespace tallyrise::cli {
namespace {

// Widest shown cell, in characters, so one long note does not stretch a table.
constexpr std::size_t kMaxShownWidth = 40;

// Output is gathered in chunks of this size before it is written.
constexpr std::size_t kChunkBytes = 1 << 16;

// The mapping this command shows: the columns that make up a payment, as
// scripts know it. A column that screens rows is the report's business (its
// data check names it).
std::vector<std::string> shownMapping() {
    std::vector<std::string> ids;
    for (const auto& option : tallyriseTool().options)
        if (option.kind == OptionKind::column && !option.screensRows) ids.push_back(option.id);
    return ids;
}

std::string jsonText(std::string_view text) {
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string jsonTexts(const std::vector<std::string>& texts) {
    return nlohmann::json(texts).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

class ChunkedWriter {
public:
    explicit ChunkedWriter(std::ostream& out) : out_(out) { chunk_.reserve(kChunkBytes); }
    ~ChunkedWriter() { flush(); }

    ChunkedWriter& operator<<(std::string_view text) {
        chunk_.append(text);
        if (chunk_.size() >= kChunkBytes) flush();
        return *this;
    }

    void flush() {
        out_.write(chunk_.data(), static_cast<std::streamsize>(chunk_.size()));
        chunk_.clear();
    }

private:
    std::ostream& out_;
    std::string chunk_;
};

// What the columns were recognised as: the layout, and every column read
// with its role and the reason it was taken.
struct Recognised {
    std::string layout;       // empty: no known layout
    std::string notPayments;  // the layout holds no payments per customer: why
    std::vector<ColumnUse> columns;
};

Recognised recognise(const LoadedTable& table, const OptionValues& mapping) {
    Recognised recognised;
    DataCheck check;
    describeColumns(table, tallyriseTool().options, mapping, check);
    recognised.layout = check.layout;
    recognised.columns = std::move(check.columns);
    if (const ExportLayout* layout = recognizeLayout(table)) recognised.notPayments = layout->notPayments;
    return recognised;
}

// The object the tool promises its users, written row by row so that a large
// table never exists a second time as a JSON tree.
void writeJson(const LoadedTable& table, const OptionValues& mapping, const Recognised& recognised,
               std::ostream& out) {
    ChunkedWriter writer(out);
    writer << "{\"fileName\":" << jsonText(table.fileName()) << ",\"sheetName\":"
           << (table.sheetName() ? jsonText(*table.sheetName()) : "null") << ",\"headers\":"
           << jsonTexts(table.headers()) << ",\"keys\":" << jsonTexts(table.keys()) << ",\"rows\":[";
    for (std::size_t r = 0; r < table.rowCount(); ++r) {
        writer << (r == 0 ? "[" : ",[");
        for (std::size_t c = 0; c < table.columnCount(); ++c) {
            // Empty cells (short rows under a wide header) are common: written directly.
            const std::string_view cell = table.cell(r, c);
            writer << (c == 0 ? "" : ",");
            if (cell.empty())
                writer << "\"\"";
            else
                writer << jsonText(cell);
        }
        writer << "]";
    }
    writer << "],\"mapping\":{";
    bool first = true;
    for (const std::string& id : shownMapping()) {
        writer << (first ? "" : ",") << jsonText(id) << ":" << jsonText(mapping.at(id));
        first = false;
    }
    writer << "},\"layout\":" << (recognised.layout.empty() ? "null" : jsonText(recognised.layout))
           << ",\"columns\":[";
    for (std::size_t i = 0; i < recognised.columns.size(); ++i) {
        const ColumnUse& use = recognised.columns[i];
        writer << (i == 0 ? "{" : ",{") << "\"role\":" << jsonText(use.role) << ",\"key\":" << jsonText(use.key)
               << ",\"header\":" << jsonText(use.header) << ",\"reason\":" << jsonText(columnReasonName(use.reason))
               << "}";
    }
    writer << "],\"skippedLines\":" << std::to_string(table.linesAboveHeader()) << "}\n";
}

// Terminal columns taken by a code point: 0 for combining marks, 2 for the
// wide East Asian ranges and emoji, 1 otherwise. Approximate, but it keeps
// tables of names in Chinese or Japanese aligned.
std::size_t columnsOf(char32_t c) {
    if ((c >= 0x0300 && c <= 0x036F) || (c >= 0x200B && c <= 0x200F) || c == 0xFEFF) return 0;
    const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                      (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                      (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
                      (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
    return wide ? 2 : 1;
}

// A cell as shown in the text table: made printable (the breaks of a
// multi-line cell as spaces), cut to kMaxShownWidth columns with an ellipsis.
struct ShownCell {
    std::string text;
    std::size_t width = 0;  // in terminal columns
};

ShownCell shownCell(std::string_view cell, bool keepText = true) {
    ShownCell shown;
    std::size_t i = 0;
    bool cut = false;
    while (i < cell.size()) {
        const Utf8Char next = decodeUtf8At(cell, i);
        const char32_t c = next.codePoint;
        const std::size_t length = next.length;
        // A control character shows as one column, as its replacement does.
        const std::size_t columns = columnsOf(c);
        if (shown.width + columns > kMaxShownWidth - (i + length < cell.size())) {
            cut = true;
            break;
        }
        shown.width += columns;
        i += length;
    }
    if (keepText) shown.text = printableText(cell.substr(0, i), TextPlace::cell);
    if (cut) {
        if (keepText) shown.text += "\u2026";
        ++shown.width;
    }
    return shown;
}

void writeText(const LoadedTable& table, const OptionValues& mapping, const Recognised& recognised,
               std::ostream& out) {
    ChunkedWriter writer(out);
    writer << "File: " << printableText(table.fileName()) << "\n";
    if (table.sheetName()) writer << "Sheet: " << printableText(*table.sheetName()) << "\n";
    writer << "Columns: " << std::to_string(table.columnCount()) << ", rows: " << std::to_string(table.rowCount())
           << "\n\n";

    std::vector<std::size_t> widths;
    for (std::size_t c = 0; c < table.columnCount(); ++c) {
        std::size_t width = shownCell(table.headers()[c], false).width;
        for (std::size_t r = 0; r < table.rowCount(); ++r)
            width = std::max(width, shownCell(table.cell(r, c), false).width);
        widths.push_back(width);
    }
    const auto writeLine = [&](const auto& cellAt) {
        for (std::size_t c = 0; c < widths.size(); ++c) {
            const ShownCell shown = shownCell(cellAt(c));
            writer << (c == 0 ? "" : " | ") << shown.text;
            if (c + 1 < widths.size()) writer << std::string(widths[c] - shown.width, ' ');
        }
        writer << "\n";
    };
    writeLine([&](std::size_t c) { return std::string_view(table.headers()[c]); });
    for (std::size_t c = 0; c < widths.size(); ++c) writer << (c == 0 ? "" : "-+-") << std::string(widths[c], '-');
    writer << "\n";
    for (std::size_t r = 0; r < table.rowCount(); ++r) writeLine([&](std::size_t c) { return table.cell(r, c); });

    writer << "\nColumn mapping:\n";
    for (const std::string& id : shownMapping()) {
        const std::string& key = mapping.at(id);
        const auto column = table.columnIndex(key);
        writer << "  " << id << std::string(10 - std::min<std::size_t>(id.size(), 9), ' ')
               << (column ? printableText(key + " (" + table.headers()[*column] + ")") : std::string("(none)"))
               << "\n";
    }

    writer << "\nLayout: " << (recognised.layout.empty() ? std::string("no known layout") : recognised.layout) << "\n";
    if (!recognised.notPayments.empty()) writer << "  " << recognised.notPayments << "\n";
    if (table.linesAboveHeader() > 0)
        writer << "Lines above the header row left out: " << std::to_string(table.linesAboveHeader()) << "\n";
    if (!recognised.columns.empty()) writer << "Column roles:\n";
    for (const ColumnUse& use : recognised.columns)
        writer << "  " << use.role << std::string(10 - std::min<std::size_t>(use.role.size(), 9), ' ')
               << printableText(use.key + " (" + use.header + ")") << ": " << columnReasonName(use.reason) << "\n";
}

}  // namespace

int runLoadCommand(const Arguments& arguments) {
    std::string path;
    bool json = false;
    for (const auto& argument : arguments) {
        if (argument == "--json") {
            json = true;
        } else if (argument.size() > 1 && argument.front() == '-') {
            return usageError("unknown option '" + quotedName(argument) + "' for 'load'");
        } else if (path.empty()) {
            path = argument;
        } else {
            return usageError("'load' takes one FILE");
        }
    }
    if (path.empty()) return usageError("'load' needs a FILE");

    return runCommand([&] {
        const ToolDefinition& tool = tallyriseTool();
        FileBytes bytes = readFileUpTo(path, kUserFileMaxBytes);
        const FileBytes::Watch watch = bytes.watch();
        const auto table = std::make_shared<const LoadedTable>(
            loadOwnedTableFile(std::move(bytes), baseName(path), kUserFileMaxBytes));
        OptionValues mapping;
        for (const auto& option : tool.options) mapping[option.id] = option.defaultValue;
        autoMapOptionValues(tool.options, TableMap{{tool.slots.front().id, table}}, mapping);
        const Recognised recognised = recognise(*table, mapping);
        // Written out whole once the file is known to be as it was read.
        std::ostringstream out;
        if (json)
            writeJson(*table, mapping, recognised, out);
        else
            writeText(*table, mapping, recognised, out);
        failIfChanged(watch, path);
        std::cout << std::move(out).str();
        finishStandardOutput();
        return kExitOk;
    }, intakeFailureMessage(IntakeFailure::notEnoughMemory));
}

}  // namespace tallyrise::cli
