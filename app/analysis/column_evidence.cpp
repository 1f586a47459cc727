/*
 * Reads a column's cells from the top, up to kEvidenceRows, and counts how many pass for an
 * amount, a date, a plain number, an address, a status word or a billing period. lookAtCells
 * gathers the counts and cellsSuit turns them into a yes or no for one role. A cell can count
 * under several kinds, so the counts need not add up to the filled cells. mostlyEmails reaches the
 * e-mail verdict alone, without the other readings.
 */
#include "analysis/column_evidence.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "analysis/amount_parsing.hpp"
#include "analysis/date_parsing.hpp"
#include "analysis/header_folding.hpp"
#include "analysis/interval_reading.hpp"

namespace tallyrise {
namespace {

// Stems of the words exports use for a payment's state, folded, in the
// interface's languages: paid, failed, refunded, pending and the like.
constexpr std::string_view kStatusStems[] = {
    "paid", "succe", "complet", "settl", "captur", "fail", "refund", "pend", "void", "cancel",
    "declin", "disput", "authori", "submit", "process", "approv", "reject", "revers", "chargeback",
    "overdue", "draft", "open", "sent", "partial", "active", "expire", "error", "denied", "unpaid",
    "done", "received", "charged", "closed", "posted",
    "abgeschlossen", "ausstehend", "storn", "erstatt", "fehlgeschlagen", "bezahlt", "offen",
    "pendient", "reembols", "cancelad", "rechaz", "pagad", "pago", "fallid", "termin", "attente",
    "rembours", "annul", "refus", "paye", "echou", "conclu", "pendent", "recus", "berhasil", "gagal",
    "lunas", "tamamlan", "basari", "iade", "beklemede", "thanhcong", "thatbai",
    "成功", "失败", "失敗", "已付", "完了", "支払", "완료", "실패", "결제", "успеш", "оплач",
    "отмен", "возврат", "ожида", "مكتمل", "مدفوع", "فشل", "सफल", "असफल", "imelipwa",
};

// A stem counts anywhere in the text, not only at its start: "refund" is found in "partially
// refunded".
bool holdsStem(const std::string& folded, std::span<const std::string_view> stems) {
    return std::any_of(stems.begin(), stems.end(),
                       [&](std::string_view stem) { return folded.find(stem) != std::string::npos; });
}

// Marks may repeat and stand anywhere, but a sign only comes first: "-1,234.50" passes, "12-05"
// and "$5" do not. A text without a digit, such as "-", fails.
bool isPlainNumber(std::string_view text) {
    bool digit = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (!(c == '.' || c == ',' || ((c == '-' || c == '+') && i == 0)))
            return false;
    }
    return digit;
}

// Something@something.something, without spaces.
bool looksLikeEmail(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at == 0 || text.find(' ') != std::string_view::npos) return false;
    return text.find('.', at) != std::string_view::npos;
}

// Strictly more than half: 2 of 4 is not mostly, 3 of 5 is. The check on the whole makes an empty
// column false.
bool mostly(std::size_t part, std::size_t whole) { return whole > 0 && part * 2 > whole; }

}  // namespace

ColumnCells lookAtCells(const LoadedTable& table, std::size_t column) {
    // What one value is, read once: most columns repeat a few values, and
    // reading a value against every word it might be costs far more than
    // finding it again.
    struct Kinds {
        bool amount, date, number, email, statusWord, intervalWord;
    };
    ColumnCells cells;
    const std::size_t rows = std::min(table.rowCount(), kEvidenceRows);
    // The keys are views, not copies, so the table's cell text has to stay in place until the loop
    // ends.
    std::map<std::string_view, Kinds> values;
    for (std::size_t r = 0; r < rows; ++r) {
        const std::string_view text = table.cell(r, column);
        if (text.empty()) continue;
        ++cells.filled;
        auto [known, added] = values.try_emplace(text);
        Kinds& kinds = known->second;
        if (added) {
            kinds.amount = parseAmount(text).has_value();
            // Either day order will do, as the column's own order is not known here.
            kinds.date = parseDate(text, DateOrder::dmy) || parseDate(text, DateOrder::mdy);
            kinds.number = isPlainNumber(text);
            kinds.email = looksLikeEmail(text);
            // Status and interval cells are a few short values: reading them is cheap.
            kinds.statusWord = text.size() <= 64 && holdsStem(foldHeaderText(text), kStatusStems);
            kinds.intervalWord = text.size() <= 64 && readPeriodMonths(text);
        }
        // Added for every filled row, repeats included, while distinct counts a text once: "paid"
        // in 200 rows and "failed" in 56 give 256 status words and 2 distinct.
        cells.amounts += kinds.amount;
        cells.dates += kinds.date;
        cells.numbers += kinds.number;
        cells.emails += kinds.email;
        cells.statusWords += kinds.statusWord;
        cells.intervalWords += kinds.intervalWord;
    }
    cells.distinct = values.size();
    return cells;
}

// Keeps the row limit, the skipping of empty cells and the majority rule of lookAtCells and
// cellsSuit; a change there has to be made here too, or the two answers drift apart.
bool mostlyEmails(const LoadedTable& table, std::size_t column) {
    std::size_t filled = 0, emails = 0;
    for (std::size_t r = 0, rows = std::min(table.rowCount(), kEvidenceRows); r < rows; ++r) {
        const std::string_view text = table.cell(r, column);
        if (text.empty()) continue;
        ++filled;
        emails += looksLikeEmail(text);
    }
    return mostly(emails, filled);
}

bool cellsSuit(ColumnRole role, const ColumnCells& cells) {
    if (cells.filled == 0) return false;
    switch (role) {
    case ColumnRole::amount: return mostly(cells.amounts, cells.filled);
    case ColumnRole::date: return mostly(cells.dates, cells.filled);
    // Judged by what the cells are not; intervalWords plays no part in this answer.
    case ColumnRole::interval: return !mostly(cells.dates, cells.filled) && !mostly(cells.numbers, cells.filled);
    case ColumnRole::status: return mostly(cells.statusWords, cells.filled);
    // One or two equal cells prove nothing yet; from three on, a single repeated value rules the
    // column out.
    case ColumnRole::customer: return cells.filled < 3 || cells.distinct > 1;
    case ColumnRole::email: return mostly(cells.emails, cells.filled);
    default: return true;
    }
}

}  // namespace tallyrise
