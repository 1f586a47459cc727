/*
 * Turns a report, a single table, the rows as read or a failed run into JSON text. Each exported
 * function makes its own JsonWriter and hands it to the helpers, which append to it, so the order
 * of the statements is the order of the keys in the output. Some helpers write just a value and
 * need json.key called first; others, such as firstRows and valueList, write their keys too, into
 * an object the caller has open. Tables go through tableJson, and the report and the failure share
 * dataCheck.
 */
#include "report_json.hpp"

#include <charconv>
#include <string>
#include <string_view>

#include "analysis/customer_table.hpp"
#include "analysis/finding_texts.hpp"
#include "analysis/number_format.hpp"
#include "base/huge_pages.hpp"
#include "json_writer.hpp"
#include "report/rows_as_read_csv.hpp"

namespace tallyrise::cli {
namespace {

// Writes only the array, so the caller writes the key first. `name` is the member that holds the
// value: called with "code", a currency USD on 12 rows becomes {"code": "USD", "rows": 12}. No
// values give an empty array.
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

// Like valueCounts, this writes a bare array to follow a key; without examples it is empty, not
// left out.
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

// "firstRows": [3, 8, ...], the file rows of a listed value.
void firstRows(JsonWriter& json, const std::vector<std::size_t>& rows) {
    json.key("firstRows");
    json.open('[');
    for (const std::size_t row : rows) {
        json.item();
        json.number(row);
    }
    json.close(']');
}

// Every order other than mdy comes out as "dmy", so a further enumerator would need its own case
// here.
std::string_view dateOrderName(DateOrder order) { return order == DateOrder::mdy ? "mdy" : "dmy"; }

// How the run read intervals, dates and currencies; each only when it
// applies, so reports without them keep their bytes.
void readingChecks(JsonWriter& json, const DataCheck& check) {
    // The members go straight into the object that dataCheck has open, so this block adds no
    // braces around them.
    if (const auto& unknown = check.unknownIntervals) {
        json.key("unknownIntervals");
        json.open('{');
        json.member("rows", unknown->rows);
        json.key("values");
        json.open('[');
        for (const UnknownInterval& value : unknown->values) {
            json.item();
            json.open('{');
            json.member("value", value.value);
            json.member("rows", value.rows);
            firstRows(json, value.firstRows);
            json.close('}');
        }
        json.close(']');
        // Written even when it is 0, unlike the rows of unlisted values in valueList.
        json.member("otherRows", unknown->otherRows);
        json.close('}');
    }
    if (const auto& dates = check.dateOrder) {
        json.key("dateOrder");
        json.open('{');
        json.member("order", dateOrderName(dates->order));
        json.member("decidedBy", dateOrderSourceName(dates->decidedBy));
        json.key("example");
        json.open('{');
        json.member("row", dates->example.row);
        json.member("text", dates->example.text);
        json.member("read", dates->read);
        json.close('}');
        json.close('}');
    }
    if (!check.currency.empty()) json.member("currency", check.currency);
    if (!check.currencyShares.empty()) {
        // Summed in a pass of its own, because the first share already needs the whole total.
        double total = 0;
        for (const CurrencyShare& share : check.currencyShares) total += share.amount;
        json.key("currencyShares");
        json.open('[');
        for (const CurrencyShare& share : check.currencyShares) {
            json.item();
            json.open('{');
            json.member("code", share.code);
            json.member("rows", share.rows);
            json.key("amount");
            json.number(share.amount, 2);
            json.key("share");
            // A fraction, not a percentage: amounts of 75 and 25 make a total of 100 and shares of
            // 0.75 and 0.25. A total of zero or less gives 0 for each currency, since 0 / 0 would
            // be NaN, which JSON cannot express as a number.
            json.number(total > 0 ? share.amount / total : 0.0, 4);
            json.close('}');
        }
        json.close(']');
    }
}

// {"rows": 7, "amount": "209.93"}, without closing it.
void openMoneyRows(JsonWriter& json, const MoneyRows& money) {
    // Left open so that a caller can add members of its own, as rowMeaning does with "counted" and
    // "refunded"; each caller must then close the brace itself.
    json.open('{');
    json.member("rows", money.rows);
    // Money goes out as formatted text here, while the amounts in currencyShares are JSON numbers.
    json.member("amount", formatMoney(money.amount));
}

// The statuses or types that left rows out or count by choice, and the
// rows of the values not listed.
void valueList(JsonWriter& json, const ValueList& list, std::string_view name, std::string_view othersName) {
    // Writes up to two members into the object already open: the list under `name`, then the
    // remaining rows under `othersName`.
    json.key(name);
    json.open('[');
    for (const ValueRows& value : list.values) {
        json.item();
        json.open('{');
        json.member("value", value.value);
        json.member("key", value.key);
        json.member("meaning", leftOutReasonName(value.meaning));
        json.key("counted");
        json.boolean(value.counted);
        json.member("rows", value.money.rows);
        json.member("amount", formatMoney(value.money.amount));
        firstRows(json, value.firstRows);
        json.close('}');
    }
    json.close(']');
    // The array is closed by now, so returning here leaves the JSON balanced and merely omits the
    // second key.
    if (list.others.rows == 0) return;
    json.key(othersName);
    openMoneyRows(json, list.others);
    json.close('}');
}

// What the status, type, mode, recurring and refunded columns said; each
// member only when it has something, so reports without it keep their bytes.
void rowMeaning(JsonWriter& json, const RowMeaningCheck& meaning) {
    if (!meaning.statuses.empty()) valueList(json, meaning.statuses, "statusValues", "otherStatusValues");
    if (!meaning.types.empty()) valueList(json, meaning.types, "typeValues", "otherTypeValues");
    if (meaning.testMode.rows > 0) {
        json.key("testMode");
        openMoneyRows(json, meaning.testMode);
        json.close('}');
    }
    if (meaning.oneOff.rows > 0) {
        json.key("oneOff");
        openMoneyRows(json, meaning.oneOff);
        // Added to the object that openMoneyRows left open, so it must come before the closing
        // brace.
        json.key("counted");
        json.boolean(meaning.oneOffCounted);
        json.close('}');
    }
    if (!meaning.recurringUnused.empty()) json.member("recurringUnused", meaning.recurringUnused);
    if (meaning.partlyRefunded.rows > 0) {
        json.key("partlyRefunded");
        openMoneyRows(json, meaning.partlyRefunded);
        json.key("refunded");
        // The key is there whenever "partlyRefunded" is; null tells a reader that there is no
        // refunded sum, as distinct from a sum of zero.
        if (meaning.refunded)
            json.string(formatMoney(*meaning.refunded));
        else
            json.null();
        json.close('}');
    }
    if (meaning.blankStatus > 0) json.member("blankStatus", meaning.blankStatus);
}

// Members up to "skippedLines" are written in every run, with null, 0 or an empty array when there
// is nothing to tell. Those after it appear only when they apply, so a new member that is often
// empty belongs in that second group.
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
    // The row count decides, not the header text: with 0 fallback rows the header is null even if
    // customerFallbackHeader holds something.
    if (check.customerFallbackRows > 0)
        json.string(check.customerFallbackHeader);
    else
        json.null();
    json.key("layout");
    // An empty layout name becomes null rather than "".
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
    // Both calls add members to the object opened at the top of this function, so they have to run
    // before it is closed.
    readingChecks(json, check);
    rowMeaning(json, check.rowMeaning);
    json.close('}');
}

// {"title", "columns", "rows"}: a table with `rows` rows, the texts of row
// r given by rowAt(r).
template <typename RowAt>
void tableJson(JsonWriter& json, std::string_view title, const std::vector<std::string>& headers, std::size_t rows,
               RowAt rowAt) {
    json.open('{');
    json.member("title", title);
    json.key("columns");
    json.strings(headers);
    json.key("rows");
    json.open('[');
    // rowAt is called once for each row, in order, and its result is written at once, so the texts
    // of a whole table need not exist together. A table without rows still has its title and
    // columns.
    for (std::size_t r = 0; r < rows; ++r) {
        json.item();
        json.strings(rowAt(r));
    }
    json.close(']');
    json.close('}');
}

// A little more than the report's JSON takes, but for its data check.
std::size_t roughJsonBytes(const AnalysisReport& report) {
    // The result is used only as the size to reserve. 64 << 10 is 65536 bytes.
    constexpr std::size_t kFixed = 64 << 10;  // cards, note, data check
    constexpr std::size_t kPerFinding = 160;   // member names, quotes, indents, the fixed texts
    constexpr std::size_t kPerCell = 8;
    constexpr std::size_t kPerRow = 16;
    std::size_t bytes = kFixed;
    // A finding whose subject has 20 bytes adds 160 + 20 + 16 = 196.
    for (const Finding& finding : report.findings)
        bytes += kPerFinding + finding.subject.size() + kPerCell * 2;
    // Each column counts 16 bytes a row, on top of 16 for the row: 1000 rows of 5 columns add 1000
    // * (16 + 80) = 96000.
    for (const ResultTable& table : report.tables)
        bytes += table.rows.size() * (kPerRow + table.columns.size() * 2 * kPerCell);
    return bytes;
}

}  // namespace

std::string tableAsJson(const ResultTable& table) {
    JsonWriter json;
    tableJson(json, table.title, columnHeaders(table), table.rows.size(),
              [&](std::size_t r) { return rowTexts(table.rows[r]); });
    return json.take() + "\n";
}

// Builds each row from the ledger while writing, so no ResultTable has to be filled first.
std::string customerTableAsJson(const CustomerLedger& ledger) {
    JsonWriter json;
    tableJson(json, kCustomerTableTitle, customerTableHeaders(ledger), ledger.customerCount(),
              [&](std::size_t c) { return rowTexts(customerTableRow(ledger, c)); });
    return json.take() + "\n";
}

// Each row's fields are worked out from the row together with the whole of `read`, which is why
// the lambda passes both.
std::string rowsAsReadJson(const RowsAsRead& read) {
    JsonWriter json;
    tableJson(json, "Rows as read", rowsAsReadHeaders(), read.rows.size(),
              [&](std::size_t r) { return rowAsReadFields(read, read.rows[r]); });
    return json.take() + "\n";
}

std::string failureAsJson(const std::string& message, const DataCheck& check) {
    JsonWriter json;
    json.open('{');
    json.member("error", message);
    json.key("dataCheck");
    dataCheck(json, check);
    json.close('}');
    std::string text = json.take();
    text.push_back('\n');
    return text;
}

std::string reportAsJson(const AnalysisReport& report) {
    JsonWriter json;
    // Has to come before the first write, as its use is to have the room ready for large reports.
    json.reserve(roughJsonBytes(report));
    json.open('{');
    json.key("cards");
    json.open('[');
    for (const MetricCard& card : report.cards) {
        json.item();
        json.open('{');
        json.member("label", card.label);
        json.member("value", cellText(card.value));
        json.member("tone", toneName(card.tone));
        json.close('}');
    }
    json.close(']');
    json.member("note", report.note);
    json.key("findings");
    json.open('[');
    std::string filled;  // each finding's title, then its detail: one buffer for thousands of findings
    for (const Finding& finding : report.findings) {
        json.item();
        json.open('{');
        json.member("severity", severityName(finding.severity));
        const FindingTexts texts = findingTexts(finding.kind);
        // appendFilledText adds to what the buffer holds, so it is cleared before each of the two
        // texts; otherwise the title would run on into the detail. Sharing one buffer relies on
        // json.member having taken the text by the time it returns.
        filled.clear();
        appendFilledText(filled, texts.title, finding.args);
        json.member("title", filled);
        filled.clear();
        appendFilledText(filled, texts.detail, finding.args);
        json.member("detail", filled);
        // A finding without an amount lacks the key altogether, where the data check would often
        // write null.
        if (finding.amount) {
            json.member("amount", cellText(*finding.amount));
        }
        json.close('}');
    }
    json.close(']');
    json.key("tables");
    json.open('[');
    for (const ResultTable& table : report.tables) {
        json.item();
        tableJson(json, table.title, columnHeaders(table), table.rows.size(),
                  [&](std::size_t r) { return rowTexts(table.rows[r]); });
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
