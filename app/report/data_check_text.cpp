/*
 * Turns the findings of a data check into sentences and short lists for a reader. The notes and
 * their lists go through NoteWriter, which fills a sentence template in the report's language as
 * plain text or HTML, while moneyRowsText, valueListLines and currencySentence mostly join fixed
 * English text. Lists are built from the inside out: a row count, the entry holding it, then the
 * joined list, each finished piece entering the next template through NoteWriter::part.
 * dataCheckNotes sits on top and decides which findings get a sentence and in what order.
 */
#include "report/data_check_text.hpp"

#include <algorithm>
#include <span>

#include "analysis/number_format.hpp"
#include "report/report_html.hpp"

namespace tallyrise {
namespace {

// The parts of a note written one way, as plain text or as HTML, so that a
// part made first (a list, a count of rows) goes into its sentence as it is.
struct NoteWriter {
    // Held by reference, so a writer must not outlive the language it was made with.
    const ReportLanguage& lang;
    bool html = false;

    std::string operator()(std::string_view text, std::span<const TextArg> args) const {
        return html ? lang.html(text, args) : lang.fill(text, args);
    }
    // Lets a caller write the arguments in braces. The list lives until the call returns, so the
    // span over it stays valid.
    std::string operator()(std::string_view text, std::initializer_list<TextArg> args = {}) const {
        return (*this)(text, std::span(args.begin(), args.size()));
    }
    // Passes the writer's own html flag along with the text, to mark it as already written in that
    // form. Raw text from the data must not come through here; it goes in as an ordinary argument.
    TextArg part(std::string_view name, const std::string& written) const { return {name, written, html}; }
};

// English with ungrouped digits, 1200 giving "1200 rows"; rowCount is the counterpart for the
// translated notes.
std::string rowsText(std::size_t rows) { return std::to_string(rows) + (rows == 1 ? " row" : " rows"); }

// "12 rows", in the note's language: the count decides the noun.
std::string rowCount(const NoteWriter& say, std::size_t rows) {
    // Exactly one takes the singular, so zero is worded as "{n} rows".
    return say(rows == 1 ? "{n} row" : "{n} rows", {{"n", say.lang.count(rows)}});
}

// The parts of a list with the language's separator between them.
std::string joined(const NoteWriter& say, const std::vector<std::string>& parts) {
    // The parts are already in the note's form, so only the separator still needs escaping for
    // HTML. The result must enter its sentence through part, or its markup would be handed over as
    // raw text.
    const std::string separator = say.html ? htmlEscape(say.lang.listSeparator()) : say.lang.listSeparator();
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += separator;
        text += part;
    }
    return text;
}

// "USD (120 rows), EUR (30 rows)".
std::string valueList(const NoteWriter& say, const std::vector<ValueCount>& values) {
    std::vector<std::string> parts;
    // The value comes from the data and goes in as raw text, while the row count is already
    // written and goes in as a part.
    for (const ValueCount& value : values)
        parts.push_back(say("{value} ({rows})", {{"value", value.value}, say.part("rows", rowCount(say, value.rows))}));
    return joined(say, parts);
}

// Adds figures of different currencies without converting them; the sum serves only as the base
// for the shares.
double totalAmount(const std::vector<CurrencyShare>& shares) {
    double total = 0;
    for (const CurrencyShare& share : shares) total += share.amount;
    return total;
}

// Gives "USD 80.0%" for 9,000 of a total of 11,250. A total of zero or less is written as a share
// of zero, which avoids dividing by zero.
std::string shareOf(const CurrencyShare& share, double total) {
    return share.code + " " + formatPercent(total > 0 ? share.amount / total : 0.0, 1);
}

// "USD 80.0% (9,000.00 in 120 rows), EUR 20.0% (2,250.00 in 30 rows)".
std::string shareList(const NoteWriter& say, const std::vector<CurrencyShare>& shares) {
    // Each share is a fraction of the sum of the listed amounts: 9,000 and 2,250 add up to 11,250,
    // which gives 0.8 and 0.2.
    const double total = totalAmount(shares);
    std::vector<std::string> parts;
    for (const CurrencyShare& share : shares) {
        const std::string percent =
            formatPercent(total > 0 ? share.amount / total : 0.0, 1, say.lang.numberStyle());
        const std::string amount = say.lang.money(share.amount);
        parts.push_back(say("{code} {share} ({amount} in {rows})", {{"code", share.code},
                                                                    {"share", percent},
                                                                    {"amount", amount},
                                                                    say.part("rows", rowCount(say, share.rows))}));
    }
    return joined(say, parts);
}

// "rows 2, 5, 9" or "row 2".
std::string fileRows(const NoteWriter& say, const std::vector<std::size_t>& rows) {
    // Left unescaped even for HTML, unlike in joined, because the list goes into its sentence as
    // an ordinary argument and not as a part.
    const std::string separator = say.lang.listSeparator();
    std::string list;
    for (std::size_t i = 0; i < rows.size(); ++i) list += (i > 0 ? separator : "") + say.lang.count(rows[i]);
    // Both names are supplied and the chosen template uses one of them. An empty vector takes the
    // plural with nothing after it, so callers should pass at least one row.
    return say(rows.size() == 1 ? "row {n}" : "rows {list}", {{"n", list}, {"list", list}});
}

// "row 5 \"soon\", row 9 \"\"".
std::string examplesText(const NoteWriter& say, const std::vector<RowExample>& examples) {
    std::vector<std::string> parts;
    for (const RowExample& example : examples)
        parts.push_back(say("row {n} \"{text}\"", {{"n", say.lang.count(example.row)}, {"text", example.text}}));
    return joined(say, parts);
}

// "\"Gold\" (12 rows, first rows 2, 5, 9, 14, 20), other texts (4 rows)".
std::string unknownIntervalList(const NoteWriter& say, const UnknownIntervals& unknown) {
    std::vector<std::string> parts;
    // The row total and the list of first rows are separate figures, so a value can have 12 rows
    // while only five of them are named.
    for (const UnknownInterval& value : unknown.values)
        parts.push_back(say("\"{value}\" ({rows}, first {fileRows})",
                            {{"value", value.value}, say.part("rows", rowCount(say, value.rows)),
                             say.part("fileRows", fileRows(say, value.firstRows))}));
    // Rows whose texts are not listed one by one share this last entry, which appears only when
    // there are such rows.
    if (unknown.otherRows > 0)
        parts.push_back(say("other texts ({rows})", {say.part("rows", rowCount(say, unknown.otherRows))}));
    return joined(say, parts);
}

// Whole sentences for each order and what decided it, so that a language
// words "month first" and "day first" as it needs to.
std::string dateOrderNote(const NoteWriter& say, const DateOrderUse& use) {
    const bool monthFirst = use.order == DateOrder::mdy;
    // Every source other than layout takes the second pair, which says that nothing in the file
    // settles the order. That fits a guess alone, so the caller must keep other sources out, as
    // dataCheckNotes does. The closing advice names the order that was not used.
    const std::string_view text =
        use.decidedBy == DateOrderSource::layout
            ? (monthFirst ? "Dates such as \"{text}\" (row {row}) could put the day or the month first: they were "
                            "read month first, as the recognised export writes them ({read})."
                          : "Dates such as \"{text}\" (row {row}) could put the day or the month first: they were "
                            "read day first, as the recognised export writes them ({read}).")
            : (monthFirst ? "Dates such as \"{text}\" (row {row}) could put the day or the month first and nothing in "
                            "the file tells which: they were read month first ({read}). Set the date order if they "
                            "are day first."
                          : "Dates such as \"{text}\" (row {row}) could put the day or the month first and nothing in "
                            "the file tells which: they were read day first ({read}). Set the date order if they "
                            "are month first.");
    return say(text, {{"text", use.example.text}, {"row", say.lang.count(use.example.row)}, {"read", use.read}});
}

}  // namespace

// Picks one of four whole sentences by two independent tests: one row read and none used gives, in
// English, "1 row read, 0 counted as payments." The result is plain text, so a caller placing it
// in HTML has to escape it.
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
    // Without a default case, a compiler that checks switches over enums can point out a new
    // reason that has no label. The empty return after the switch covers a value outside the list.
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
    // The braces build a NoteWriter with html left false, so the result is plain text in whatever
    // language is given.
    return examplesText({lang}, examples);
}

// Words the four reasons that concern a status or a type as the tail of a line in valueListLines,
// hence the lower case. Other reasons give an empty text, so a new one about a status or type
// needs a case here as well as in leftOutReasonLabel.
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
    return fileRows({lang}, rows);
}

// Gives one line for each value, such as “failed”: 7 rows, 209.93, did not go through (rows 2, 5,
// 9), then one for the remaining values if they have rows. The bracket names just the recorded
// first rows, so it can hold fewer than the count says.
std::vector<std::string> valueListLines(const ValueList& list) {
    std::vector<std::string> lines;
    // A value counted by choice says so in place of its meaning. The label is turned into a
    // std::string because it is a string_view, which does not join onto a string with a plus sign.
    for (const ValueRows& value : list.values)
        lines.push_back("\u201c" + value.value + "\u201d: " + moneyRowsText(value.money) + ", " +
                        std::string(value.counted ? "counted by choice" : valueMeaningLabel(value.meaning)) + " (" +
                        fileRowsText(value.firstRows) + ")");
    if (list.others.rows > 0) lines.push_back("Other values: " + moneyRowsText(list.others));
    return lines;
}

// Writes the notes in a fixed order, each only when its finding is present. The note on the last
// date is the exception and is written every time, so the result is never empty. With html set,
// the notes are finished HTML and must not be escaped again.
std::vector<std::string> dataCheckNotes(const DataCheck& check, const ReportLanguage& lang, bool html) {
    std::vector<std::string> notes;
    const NoteWriter say{lang, html};
    const auto said = [&](std::string_view text, std::initializer_list<TextArg> args) {
        notes.push_back(say(text, args));
    };
    // "7 rows, 209.93" as the two parts of a sentence.
    const auto rowsAndAmount = [&](std::string_view text, const MoneyRows& money,
                                   std::initializer_list<TextArg> more = {}) {
        // Both strings are named locals so that they live until the sentence is written, however
        // the arguments refer to them.
        const std::string rows = rowCount(say, money.rows);
        const std::string amount = lang.money(money.amount);
        // A vector is used because the number of arguments varies. The extra ones go after the two
        // fixed ones, and the template refers to them by name, so their order does not matter.
        std::vector<TextArg> args{say.part("rows", rows), {"amount", amount}};
        args.insert(args.end(), more.begin(), more.end());
        notes.push_back(say(text, args));
    };
    if (check.blankCustomer > 0)
        said("Counted rows without a customer: {n}. They count together as one customer without a name.",
             {{"n", lang.count(check.blankCustomer)}});
    if (check.customerFallbackRows > 0)
        said("Counted rows whose customer was blank, named by {column}: {n}.",
             {{"column", check.customerFallbackHeader}, {"n", lang.count(check.customerFallbackRows)}});
    if (check.skippedLines > 0) said("Lines above the header row left out: {n}.", {{"n", lang.count(check.skippedLines)}});
    // The incomplete month is added to the same note, so that the reader sees it next to the date
    // that explains it.
    std::string end = say("Data ends on {date}.", {{"date", check.lastDate}});
    if (check.partialMonth) end += " " + say("{month} is not complete.", {{"month", *check.partialMonth}});
    notes.push_back(std::move(end));
    // This note counts rows for each currency, while the next one gives shares of the amount. The
    // two lists are tested separately, so either note can appear without the other.
    if (!check.currencies.empty())
        said("Amounts in more than one currency were added as they stand: {list}.",
             {say.part("list", valueList(say, check.currencies))});
    if (!check.currencyShares.empty())
        said("Share of the counted amount by currency: {list}.",
             {say.part("list", shareList(say, check.currencyShares))});
    if (check.farDates)
        said("Dates far after the rest, probably mistyped: {rows} ({examples}). Report through {month} to leave them "
             "out.",
             {say.part("rows", rowCount(say, check.farDates->count)),
              say.part("examples", examplesText(say, check.farDates->examples)),
              {"month", check.farDates->monthBefore}});
    if (!check.statusWarnings.empty()) {
        // The sentence has to match what happened to the rows. One left-out group with the reason
        // notPaid is enough to say they were left out; with none, the note says they were counted
        // and how to change that.
        const bool leftOut = std::any_of(check.leftOut.begin(), check.leftOut.end(),
                                         [](const LeftOutRows& r) { return r.reason == LeftOutReason::notPaid; });
        said(leftOut ? "Rows whose status says the payment did not go through were left out: {list}."
                     : "Rows whose status says the payment may not have gone through were counted: {list}. Choose "
                       "the Status column to leave them out.",
             {say.part("list", valueList(say, check.statusWarnings))});
    }
    if (check.unknownIntervals)
        said("Intervals that name no known period were counted as monthly: {list}.",
             {say.part("list", unknownIntervalList(say, *check.unknownIntervals))});
    // An order the values or the user decided needs no word.
    if (check.dateOrder && (check.dateOrder->decidedBy == DateOrderSource::layout ||
                            check.dateOrder->decidedBy == DateOrderSource::guess))
        notes.push_back(dateOrderNote(say, *check.dateOrder));
    const RowMeaningCheck& meaning = check.rowMeaning;
    // From here on a row count of zero means there is nothing to tell, and the note is skipped
    // even if an amount is set.
    if (meaning.testMode.rows > 0)
        rowsAndAmount("Test payments left out, which moved no money: {rows}, {amount}.", meaning.testMode);
    // The flag oneOffCounted changes only the wording; the rows and the amount are the same
    // figures either way.
    if (meaning.oneOff.rows > 0)
        rowsAndAmount(meaning.oneOffCounted ? "One-off revenue counted as recurring by choice: {rows}, {amount}."
                                            : "One-off revenue, left out of MRR: {rows}, {amount}.",
                      meaning.oneOff);
    // The field holds the column's name and doubles as the flag: an empty name means there is
    // nothing to report.
    if (!meaning.recurringUnused.empty())
        said("The {column} column is blank on every row: the file does not fill it, so no row was taken for a "
             "one-off sale.",
             {{"column", meaning.recurringUnused}});
    if (meaning.partlyRefunded.rows > 0) {
        // The refunded sum is optional, so there are two sentences; a single one would leave
        // {refunded} without a value when the sum is absent.
        if (meaning.refunded) {
            const std::string refunded = lang.money(*meaning.refunded);
            rowsAndAmount("Counted in full though refunded in part, as refunds do not change MRR: {rows}, {amount}, "
                          "refunded {refunded}.",
                          meaning.partlyRefunded, {{"refunded", refunded}});
        } else {
            rowsAndAmount("Counted in full though refunded in part, as refunds do not change MRR: {rows}, {amount}.",
                          meaning.partlyRefunded);
        }
    }
    if (meaning.blankStatus > 0) said("Counted rows with a blank status: {n}.", {{"n", lang.count(meaning.blankStatus)}});
    return notes;
}

// The shares decide first, so the single currency is ignored as soon as there are any. The result
// is empty when there are no shares and the currency is blank.
std::string headlineCurrency(const DataCheck& check, const ReportLanguage& lang) {
    return !check.currencyShares.empty() ? std::string(lang.text("several currencies")) : check.currency;
}

// Written in English whatever the report's language. USD 9,000 and EUR 2,250 give "Amounts in
// several currencies, added as they stand: USD 80.0%, EUR 20.0%." Without shares it names the one
// currency, and with neither it returns an empty text, which callers must be ready for.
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
