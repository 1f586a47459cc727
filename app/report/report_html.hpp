#pragma once
// The printable report: the whole AnalysisReport as one self-contained HTML
// document (inline style sheet; no scripts, images or external references)
// on one continuous line, in the report's own order, in the language given
// (by default the report's stored English texts). The user opens it in a browser to print it or save it as PDF.

#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/report.hpp"
#include "report/report_language.hpp"

namespace tallyrise {

// The name every printable report is suggested under.
inline constexpr std::string_view kReportFileName = "tallyrise-report.html";

// Each table lists at most this many rows; its heading still counts them all.
inline constexpr std::size_t kReportRowCap = 2000;

// A calendar day, as the report's title line shows it.
struct ReportDate {
    int year = 1970;
    int month = 1;  // 1-12
    int day = 1;    // 1-31
};

// Today in the machine's local time zone.
ReportDate localDateToday();

// & " ' < > / replaced by their entities; every other byte is kept, so UTF-8
// text passes through unchanged.
std::string htmlEscape(std::string_view text);

// The document for `report`, titled with `productName` and dated `date`
// (year-MM-DD): the cards and note, the charts of the monthly table (when the
// report has one), the findings (only when there are any; many per-customer
// findings of one kind as one group), the tables (the movement table followed
// by the month's largest movers), a long group's list after them, the data
// check and the table "MRR by customer" as an appendix. Each table lists its first kReportRowCap rows and, when it has
// more, a note pointing to the CSV. `sourceName` names the file (and sheet)
// the report was made from on its first page; empty names none. Every text
// and figure is written in `language`; `title` replaces the product's name as
// the document's title and heading, the product still named in the footer.
std::string buildReportHtml(const AnalysisReport& report, std::string_view productName, ReportDate date,
                            std::string_view sourceName = {}, const ReportLanguage& language = {},
                            std::string_view title = {});

}  // namespace tallyrise
