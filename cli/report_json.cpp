#include "report_json.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <string_view>

#include "base/huge_pages.hpp"
#include "base/utf8.hpp"

namespace tallyrise::cli {
namespace {

// Writes the report straight into one string, in the layout of the JSON
// library's dump with an indent of two: a report's tables hold hundreds of
// thousands of cells, and building the library's tree of them first cost
// more than the rest of the rendering. The library still writes any text
// that needs escaping or repair, so every byte stays as it was.
class JsonWriter {
public:
    // Room for about `bytes` of text at once: a large report's text then
    // never moves to a larger buffer as it grows.
    void reserve(std::size_t bytes) { reserveLarge(out_, bytes); }
    std::string take() { return std::move(out_); }

    void string(std::string_view text) {
        if (isPlain(text)) {
            out_.push_back('"');
            out_.append(text);
            out_.push_back('"');
            return;
        }
        out_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void number(std::size_t value) {
        char digits[24];
        const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value);
        (void)error;
        out_.append(digits, end);
    }

    void null() { out_ += "null"; }

    // An object or array: `open`, then each member or element after item(),
    // then close(). An empty one is written "{}" or "[]".
    void open(char bracket) {
        out_.push_back(bracket);
        first_.push_back(true);
    }

    void item() {
        out_ += first_.back() ? "\n" : ",\n";
        first_.back() = false;
        out_.append(2 * first_.size(), ' ');
    }

    void key(std::string_view name) {
        item();
        string(name);
        out_ += ": ";
    }

    void close(char bracket) {
        const bool empty = first_.back();
        first_.pop_back();
        if (!empty) {
            out_.push_back('\n');
            out_.append(2 * first_.size(), ' ');
        }
        out_.push_back(bracket);
    }

    // One member of the open object: its name, then its value.
    void member(std::string_view name, std::string_view text) {
        key(name);
        string(text);
    }
    void member(std::string_view name, std::size_t value) {
        key(name);
        number(value);
    }

    void strings(const std::vector<std::string>& texts) {
        open('[');
        for (const std::string& text : texts) {
            item();
            string(text);
        }
        close(']');
    }

private:
    // Well-formed UTF-8 without a control character, quote or backslash:
    // written as it is.
    static bool isPlain(std::string_view text) {
        bool ascii = true;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || c == '"' || c == '\\') return false;
            ascii = ascii && byte < 0x80;
        }
        return ascii || isWellFormedUtf8(text);
    }

    std::string out_;
    std::vector<bool> first_;  // per open bracket: nothing written inside yet
};

void valueCounts(JsonWriter& json, const std::vector<ValueCount>& values, std::string_view name) {
    json.open('[');
    for (const ValueCount& value : values) {
        json.item();
        json.open('{');
        json.member(name, value.value);
        json.member("rows", value.rows);
        json.close('}');
    }
    json.close(']');
}

void rowExamples(JsonWriter& json, const std::vector<RowExample>& examples) {
    json.open('[');
    for (const RowExample& example : examples) {
        json.item();
        json.open('{');
        json.member("row", example.row);
        json.member("text", example.text);
        json.close('}');
    }
    json.close(']');
}

void dataCheck(JsonWriter& json, const DataCheck& check) {
    json.open('{');
    json.member("rowsRead", check.rowsRead);
    json.member("rowsUsed", check.rowsUsed);
    json.key("leftOut");
    json.open('[');
    for (const LeftOutRows& rows : check.leftOut) {
        json.item();
        json.open('{');
        json.member("reason", leftOutReasonName(rows.reason));
        json.member("count", rows.count);
        json.key("examples");
        rowExamples(json, rows.examples);
        json.close('}');
    }
    json.close(']');
    json.member("blankCustomer", check.blankCustomer);
    json.member("lastDate", check.lastDate);
    json.key("partialMonth");
    if (check.partialMonth)
        json.string(*check.partialMonth);
    else
        json.null();
    json.key("currencies");
    valueCounts(json, check.currencies, "code");
    json.key("statusWarnings");
    valueCounts(json, check.statusWarnings, "value");
    json.member("customerFallbackRows", check.customerFallbackRows);
    json.key("customerFallbackHeader");
    if (check.customerFallbackRows > 0)
        json.string(check.customerFallbackHeader);
    else
        json.null();
    json.key("layout");
    if (!check.layout.empty())
        json.string(check.layout);
    else
        json.null();
    json.key("columns");
    json.open('[');
    for (const ColumnUse& use : check.columns) {
        json.item();
        json.open('{');
        json.member("role", use.role);
        json.member("key", use.key);
        json.member("header", use.header);
        json.member("reason", columnReasonName(use.reason));
        json.close('}');
    }
    json.close(']');
    json.member("skippedLines", check.skippedLines);
    // Only when there are some, so reports without them keep their bytes.
    if (check.farDates) {
        json.key("farDates");
        json.open('{');
        json.member("count", check.farDates->count);
        json.key("examples");
        rowExamples(json, check.farDates->examples);
        json.member("monthBefore", check.farDates->monthBefore);
        json.close('}');
    }
    json.close('}');
}

// A little more than the report's JSON takes, but for its data check.
std::size_t roughJsonBytes(const AnalysisReport& report) {
    constexpr std::size_t kFixed = 64 << 10;  // cards, note, data check
    constexpr std::size_t kPerFinding = 96;    // member names, quotes, indents
    constexpr std::size_t kPerCell = 8;
    constexpr std::size_t kPerRow = 16;
    std::size_t bytes = kFixed;
    for (const Finding& finding : report.findings)
        bytes += kPerFinding + finding.title.size() + finding.detail.size() + finding.amount.value_or("").size();
    for (const ResultTable& table : report.tables)
        for (const std::vector<std::string>& row : table.rows) {
            bytes += kPerRow;
            for (const std::string& cell : row) bytes += kPerCell + cell.size();
        }
    return bytes;
}

}  // namespace

std::string reportAsJson(const AnalysisReport& report) {
    JsonWriter json;
    json.reserve(roughJsonBytes(report));
    json.open('{');
    json.key("cards");
    json.open('[');
    for (const MetricCard& card : report.cards) {
        json.item();
        json.open('{');
        json.member("label", card.label);
        json.member("value", card.value);
        json.member("tone", toneName(card.tone));
        json.close('}');
    }
    json.close(']');
    json.member("note", report.note);
    json.key("findings");
    json.open('[');
    for (const Finding& finding : report.findings) {
        json.item();
        json.open('{');
        json.member("severity", severityName(finding.severity));
        json.member("title", finding.title);
        json.member("detail", finding.detail);
        if (finding.amount) {
            json.member("amount", *finding.amount);
        }
        json.close('}');
    }
    json.close(']');
    json.key("tables");
    json.open('[');
    for (const ResultTable& table : report.tables) {
        json.item();
        json.open('{');
        json.member("title", table.title);
        json.key("columns");
        json.strings(table.columns);
        json.key("rows");
        json.open('[');
        for (const std::vector<std::string>& row : table.rows) {
            json.item();
            json.strings(row);
        }
        json.close(']');
        json.close('}');
    }
    json.close(']');
    json.key("dataCheck");
    dataCheck(json, report.dataCheck);
    json.close('}');
    std::string text = json.take();
    text.push_back('\n');
    return text;
}

}  // namespace tallyrise::cli
