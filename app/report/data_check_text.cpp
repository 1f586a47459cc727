#include "report/data_check_text.hpp"

#include <algorithm>

#include "analysis/number_format.hpp"
#include "report/report_html.hpp"

namespace tallyrise {
namespace {

std::string rowsText(std::size_t rows) { return std::to_string(rows) + (rows == 1 ? " row" : " rows"); }

// "USD (120 rows), EUR (30 rows)".
std::string valueList(const std::vector<ValueCount>& values) {
    std::string text;
    for (const ValueCount& value : values) {
        if (!text.empty()) text += ", ";
        text += value.value + " (" + rowsText(value.rows) + ")";
    }
    return text;
}

double totalAmount(const std::vector<CurrencyShare>& shares) {
    double total = 0;
    for (const CurrencyShare& share : shares) total += share.amount;
    return total;
}

std::string shareOf(const CurrencyShare& share, double total) {
    return share.code + " " + formatPercent(total > 0 ? share.amount / total : 0.0, 1);
}

// "USD 80.0% (9,000.00 in 120 rows), EUR 20.0% (2,250.00 in 30 rows)".
std::string shareList(const std::vector<CurrencyShare>& shares) {
    const double total = totalAmount(shares);
    std::string text;
    for (const CurrencyShare& share : shares) {
        if (!text.empty()) text += ", ";
        text += shareOf(share, total) + " (" + formatMoney(share.amount) + " in " + rowsText(share.rows) + ")";
    }
    return text;
}

// "rows 2, 5, 9".
std::string fileRows(const std::vector<std::size_t>& rows) {
    std::string text = rows.size() == 1 ? "row " : "rows ";
    for (std::size_t i = 0; i < rows.size(); ++i) text += (i > 0 ? ", " : "") + std::to_string(rows[i]);
    return text;
}

// "\"Gold\" (12 rows, first rows 2, 5, 9, 14, 20), other texts (4 rows)".
std::string unknownIntervalList(const UnknownIntervals& unknown) {
    std::string text;
    for (const UnknownInterval& value : unknown.values) {
        if (!text.empty()) text += ", ";
        text += "\"" + value.value + "\" (" + rowsText(value.rows) + ", first " + fileRows(value.firstRows) + ")";
    }
    if (unknown.otherRows > 0) text += ", other texts (" + rowsText(unknown.otherRows) + ")";
    return text;
}

std::string dateOrderNote(const DateOrderUse& use) {
    const std::string example = "Dates such as \"" + use.example.text + "\" (row " + std::to_string(use.example.row) +
                                ") could put the day or the month first";
    const std::string order = use.order == DateOrder::mdy ? "month first" : "day first";
    if (use.decidedBy == DateOrderSource::layout)
        return example + ": they were read " + order + ", as the recognised export writes them (" + use.read + ").";
    return example + " and nothing in the file tells which: they were read " + order + " (" + use.read +
           "). Set the date order if they are " + (use.order == DateOrder::mdy ? "day" : "month") + " first.";
}

}  // namespace

std::string dataCheckSummary(const DataCheck& check, const ReportLanguage& lang) {
    // Each count's own number decides its noun, in every language's sentence.
    const std::string_view text =
        check.rowsRead == 1 ? (check.rowsUsed == 1 ? "{read} row read, {used} counted as a payment."
                                                   : "{read} row read, {used} counted as payments.")
                            : (check.rowsUsed == 1 ? "{read} rows read, {used} counted as a payment."
                                                   : "{read} rows read, {used} counted as payments.");
    return lang.fill(text, {{"read", lang.count(check.rowsRead)}, {"used", lang.count(check.rowsUsed)}});
}

std::string_view leftOutReasonLabel(LeftOutReason reason) {
    switch (reason) {
    case LeftOutReason::noDate: return "No date";
    case LeftOutReason::badDate: return "Unreadable date";
    case LeftOutReason::noAmount: return "No amount";
    case LeftOutReason::badAmount: return "Unreadable amount";
    case LeftOutReason::zeroAmount: return "Zero amount";
    case LeftOutReason::negativeAmount: return "Negative amount or refund";
    case LeftOutReason::testMode: return "Test payment";
    case LeftOutReason::notSale: return "Type says no sale";
    case LeftOutReason::unknownType: return "Type not known to be a sale";
    case LeftOutReason::notPaid: return "Status says not paid";
    case LeftOutReason::unknownStatus: return "Status not known to mean paid";
    case LeftOutReason::oneOff: return "One-off sale";
    case LeftOutReason::afterThrough: return "After the report's last month";
    }
    return "";
}

std::string leftOutExamples(const LeftOutRows& rows) { return rowExamples(rows.examples); }

std::string rowExamples(const std::vector<RowExample>& examples, const ReportLanguage& lang) {
    std::string text;
    for (const RowExample& example : examples) {
        if (!text.empty()) text += ", ";
        text += lang.fill("row {n} \"{text}\"", {{"n", lang.count(example.row)}, {"text", example.text}});
    }
    return text;
}

std::string_view valueMeaningLabel(LeftOutReason meaning) {
    switch (meaning) {
    case LeftOutReason::notPaid: return "did not go through";
    case LeftOutReason::unknownStatus: return "not known to mean paid";
    case LeftOutReason::notSale: return "no sale";
    case LeftOutReason::unknownType: return "not known to be a sale";
    default: return "";
    }
}

std::string moneyRowsText(const MoneyRows& money) { return rowsText(money.rows) + ", " + formatMoney(money.amount); }

std::string fileRowsText(const std::vector<std::size_t>& rows, const ReportLanguage& lang) {
    std::string list;
    for (std::size_t i = 0; i < rows.size(); ++i) list += (i > 0 ? ", " : "") + lang.count(rows[i]);
    return lang.fill(rows.size() == 1 ? "row {n}" : "rows {list}", {{"n", list}, {"list", list}});
}

std::vector<std::string> valueListLines(const ValueList& list) {
    std::vector<std::string> lines;
    for (const ValueRows& value : list.values)
        lines.push_back("\u201c" + value.value + "\u201d: " + moneyRowsText(value.money) + ", " +
                        std::string(value.counted ? "counted by choice" : valueMeaningLabel(value.meaning)) + " (" +
                        fileRowsText(value.firstRows) + ")");
    if (list.others.rows > 0) lines.push_back("Other values: " + moneyRowsText(list.others));
    return lines;
}

std::vector<std::string> dataCheckNotes(const DataCheck& check, const ReportLanguage& lang, bool html) {
    std::vector<std::string> notes;
    // The notes the app words alike go through the language; the rest stay
    // in English, escaped when HTML is asked for.
    const auto said = [&](std::string_view text, std::initializer_list<TextArg> args) {
        notes.push_back(html ? lang.html(text, args) : lang.fill(text, args));
    };
    const auto english = [&](std::string text) { notes.push_back(html ? htmlEscape(text) : std::move(text)); };
    if (check.blankCustomer > 0)
        said("Counted rows without a customer: {n}. They count together as one customer without a name.",
             {{"n", lang.count(check.blankCustomer)}});
    if (check.customerFallbackRows > 0)
        said("Counted rows whose customer was blank, named by {column}: {n}.",
             {{"column", check.customerFallbackHeader}, {"n", lang.count(check.customerFallbackRows)}});
    if (check.skippedLines > 0) said("Lines above the header row left out: {n}.", {{"n", lang.count(check.skippedLines)}});
    std::string end = html ? lang.html("Data ends on {date}.", {{"date", check.lastDate}})
                           : lang.fill("Data ends on {date}.", {{"date", check.lastDate}});
    if (check.partialMonth)
        end += " " + (html ? lang.html("{month} is not complete.", {{"month", *check.partialMonth}})
                           : lang.fill("{month} is not complete.", {{"month", *check.partialMonth}}));
    notes.push_back(std::move(end));
    if (!check.currencies.empty())
        english("Amounts in more than one currency were added as they stand: " + valueList(check.currencies) + ".");
    if (!check.currencyShares.empty())
        said("Share of the counted amount by currency: {list}.", {{"list", shareList(check.currencyShares)}});
    if (check.farDates)
        english("Dates far after the rest, probably mistyped: " + rowsText(check.farDates->count) + " (" +
                        rowExamples(check.farDates->examples) + "). Report through " + check.farDates->monthBefore +
                        " to leave them out.");
    if (!check.statusWarnings.empty()) {
        const bool leftOut = std::any_of(check.leftOut.begin(), check.leftOut.end(),
                                         [](const LeftOutRows& r) { return r.reason == LeftOutReason::notPaid; });
        english(leftOut ? "Rows whose status says the payment did not go through were left out: " +
                                      valueList(check.statusWarnings) + "."
                                : "Rows whose status says the payment may not have gone through were counted: " +
                                      valueList(check.statusWarnings) +
                                      ". Choose the Status column to leave them out.");
    }
    if (check.unknownIntervals)
        english("Intervals that name no known period were counted as monthly: " +
                        unknownIntervalList(*check.unknownIntervals) + ".");
    // An order the values or the user decided needs no word.
    if (check.dateOrder && (check.dateOrder->decidedBy == DateOrderSource::layout ||
                            check.dateOrder->decidedBy == DateOrderSource::guess))
        english(dateOrderNote(*check.dateOrder));
    const RowMeaningCheck& meaning = check.rowMeaning;
    if (meaning.testMode.rows > 0)
        english("Test payments left out, which moved no money: " + moneyRowsText(meaning.testMode) + ".");
    if (meaning.oneOff.rows > 0)
        english((meaning.oneOffCounted ? "One-off revenue counted as recurring by choice: "
                                               : "One-off revenue, left out of MRR: ") +
                        moneyRowsText(meaning.oneOff) + ".");
    if (!meaning.recurringUnused.empty())
        said("The {column} column is blank on every row: the file does not fill it, so no row was taken for a "
             "one-off sale.",
             {{"column", meaning.recurringUnused}});
    if (meaning.partlyRefunded.rows > 0)
        english("Counted in full though refunded in part, as refunds do not change MRR: " +
                        moneyRowsText(meaning.partlyRefunded) +
                        (meaning.refunded ? ", refunded " + formatMoney(*meaning.refunded) : std::string()) + ".");
    if (meaning.blankStatus > 0) said("Counted rows with a blank status: {n}.", {{"n", lang.count(meaning.blankStatus)}});
    return notes;
}

std::string headlineCurrency(const DataCheck& check) {
    return !check.currencyShares.empty() ? "several currencies" : check.currency;
}

std::string currencySentence(const DataCheck& check) {
    if (!check.currencyShares.empty()) {
        const double total = totalAmount(check.currencyShares);
        std::string shares;
        for (const CurrencyShare& share : check.currencyShares)
            shares += (shares.empty() ? "" : ", ") + shareOf(share, total);
        return "Amounts in several currencies, added as they stand: " + shares + ".";
    }
    return check.currency.empty() ? std::string() : "Amounts in " + check.currency + ".";
}

}  // namespace tallyrise
