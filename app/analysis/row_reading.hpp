#pragma once
// Every row of the payments table as the payment pass read it: counted (for
// which customer, with its amount, date and spread) or left out (with the
// reason the data check tallies it under). Recorded by the pass itself, on
// demand only: it is what the user checks the reading against, and a file
// may hold 200,000 rows, so a row is one small record and no text.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/counted_row.hpp"
#include "analysis/data_check.hpp"
#include "analysis/date_parsing.hpp"
#include "base/huge_pages.hpp"

namespace tallyrise {

// One row's reading, 24 bytes.
class RowReading {
public:
    static constexpr std::uint32_t kNoCustomer = 0xffffffff;

    // The row number as the data check counts it (the header is row 1).
    std::uint32_t fileRow() const { return read_.fileRow(); }
    bool counted() const { return !reason_; }
    // Why the row is left out; nothing for a counted row.
    std::optional<LeftOutReason> reason() const {
        return reason_ ? std::optional(LeftOutReason(reason_ - 1)) : std::nullopt;
    }
    // The date and amount as far as the pass read them: a row left out for
    // its date has neither, one left out for its amount no amount.
    std::optional<CalendarDate> date() const { return dated_ ? std::optional(read_.date()) : std::nullopt; }
    std::optional<double> amount() const { return amounted_ ? std::optional(read_.amount()) : std::nullopt; }
    // For a counted row: how the pass counted it, and its customer's number
    // (the ledger's numbering).
    const CountedRow& countedRow() const { return read_; }
    std::uint32_t customer() const { return customer_; }

private:
    friend class RowReadings;
    CountedRow read_;
    std::uint32_t customer_ = kNoCustomer;
    std::uint8_t reason_ = 0;  // 0 counted, else LeftOutReason + 1
    bool dated_ = false;
    bool amounted_ = false;
};
static_assert(sizeof(RowReading) == 24);

// The sink the payment pass reports each row's decision to, as it makes
// it: begin() for every row, dated() and amounted() as the cells are read,
// then exactly one of leftOut() and counted().
class RowReadings {
public:
    void clear() { rows_.clear(); }
    void reserve(std::size_t rows) { reserveLarge(rows_, rows); }
    void begin(std::size_t fileRow) {
        current_ = {};
        fileRow_ = std::uint32_t(fileRow);
    }
    void dated(CalendarDate date) {
        date_ = date;
        current_.dated_ = true;
    }
    void amounted(double amount) {
        amount_ = amount;
        current_.amounted_ = true;
    }
    void leftOut(LeftOutReason reason);
    void counted(const CountedRow& row, std::size_t customer);

    LargeVector<RowReading> take() { return std::move(rows_); }

private:
    RowReading current_;
    std::uint32_t fileRow_ = 0;
    CalendarDate date_;
    double amount_ = 0;
    LargeVector<RowReading> rows_;
};

// What the verify view and the tool's --rows-as-read show: every row's
// reading in file order, and the keys of the customers it numbers.
struct RowsAsRead {
    LargeVector<RowReading> rows;
    std::string keyText;                  // every key, back to back
    std::vector<std::size_t> keyEnds{0};  // key c is keyText[ends[c], ends[c + 1])

    std::string_view customerKey(std::uint32_t customer) const {
        return std::string_view(keyText).substr(keyEnds[customer], keyEnds[customer + 1] - keyEnds[customer]);
    }
};

}  // namespace tallyrise
