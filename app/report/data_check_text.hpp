#pragma once
// The sentences of a report's data check, shared by the tool's text output
// and the printable report (in the report's language): one summary, the
// reasons rows were left out with their first rows, the statuses and row
// types that left rows out with their rows and amounts, and the notes that
// ask for a second look.

#include <string>
#include <string_view>
#include <vector>

#include "analysis/data_check.hpp"
#include "report/report_language.hpp"

namespace tallyrise {

// "Data check".
inline constexpr std::string_view kDataCheckTitle = "Data check";

// Whether the report holds a data check to show (reports of other tools and
// hand-made ones have none).
inline bool hasDataCheck(const DataCheck& check) { return check.rowsRead > 0; }

// "17 rows read, 16 counted as payments."
std::string dataCheckSummary(const DataCheck& check, const ReportLanguage& lang = {});

// The reason as a short label, such as "Unreadable date".
std::string_view leftOutReasonLabel(LeftOutReason reason);

// The first rows of a reason: row 5 "soon", row 9 "" (the cell text quoted).
std::string leftOutExamples(const LeftOutRows& rows);
std::string rowExamples(const std::vector<RowExample>& examples, const ReportLanguage& lang = {});

// What a listed status or type value means: "did not go through", "not
// known to mean paid", "no sale", "not known to be a sale".
std::string_view valueMeaningLabel(LeftOutReason meaning);

// "7 rows, 209.93".
std::string moneyRowsText(const MoneyRows& money);

// "rows 2, 3, 4" or "row 2".
std::string fileRowsText(const std::vector<std::size_t>& rows, const ReportLanguage& lang = {});

// One line per listed value, "“Pending”: 7 rows, 209.93, did not go
// through (rows 2, 3, 4, 5, 6)" ("counted by choice" for one counted
// anyway), then "Other values: 40 rows, 400.00" when some are not listed.
std::vector<std::string> valueListLines(const ValueList& list);

// The headings of the two lists: "Statuses", "Row types".
inline constexpr std::string_view kStatusListTitle = "Statuses";
inline constexpr std::string_view kTypeListTitle = "Row types";

// The notes after the reasons, in this order and only those that apply:
// counted rows without a customer, where the data ends (and whether that
// month is complete), several currencies and each one's share, dates far
// after the rest, statuses that mean not paid, intervals that name no
// known period, dates read in an order nothing in them decided, test
// payments, one-off revenue, a recurring column the file does not fill,
// payments refunded in part, counted rows with a blank status.
// In `lang`, with each count, amount, month and file value put in as it
// stands; as HTML when `html`.
std::vector<std::string> dataCheckNotes(const DataCheck& check, const ReportLanguage& lang = {}, bool html = false);

// The currency the figures are in, to show beside the headline: its code,
// "several currencies" in `lang`, or empty when the amount has no currency column.
std::string headlineCurrency(const DataCheck& check, const ReportLanguage& lang = {});

// The same as a sentence: "Amounts in USD.", or "Amounts in several
// currencies, added as they stand: USD 80.0%, EUR 20.0%."; empty as above.
std::string currencySentence(const DataCheck& check);

}  // namespace tallyrise
