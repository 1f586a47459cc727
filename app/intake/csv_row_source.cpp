#include "intake/csv_row_source.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/text_rules.hpp"
#include "intake/csv_reader.hpp"
#include "intake/csv_scanner.hpp"

namespace tallyrise {
namespace {

// Skips the header record (and blank records before it, as the table
// does), then hands each kept record's asked-for cells to the visitor.
class PassSink {
public:
    PassSink(std::string_view text, std::size_t width, std::size_t firstFileRow, std::span<const std::size_t> columns,
             RowVisitor& visitor, const FileBytes* file)
        : text_(text),
          file_(file),
          width_(width),
          fileRow_(firstFileRow),
          placeOf_(width, kNotAsked),
          cells_(columns.size()),
          copies_(columns.size()),
          visitor_(visitor) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (placeOf_[columns[i]] == kNotAsked) placeOf_[columns[i]] = i;
            fieldsAsked_ = std::max(fieldsAsked_, columns[i] + 1);
        }
        // A column asked for twice gets the cell in each of its places.
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (placeOf_[columns[i]] != i) repeats_.emplace_back(placeOf_[columns[i]], i);
    }

    void field(std::string_view field) {
        if (inHeader_) {
            if (!isBlankText(field)) headerBlank_ = false;
            return;
        }
        const std::size_t column = column_++;
        const std::size_t place = column < width_ ? placeOf_[column] : kNotAsked;
        // A cell not asked for only tells whether the row is blank.
        if (place == kNotAsked && !rowBlank_) return;
        std::string_view trimmed = trimText(field);
        if (trimmed.empty()) return;
        rowBlank_ = false;
        if (place == kNotAsked) return;
        // An unquoted field is a slice of the text; an assembled one lasts
        // only for this call.
        const auto begin = reinterpret_cast<std::uintptr_t>(trimmed.data()) - reinterpret_cast<std::uintptr_t>(text_.data());
        if (begin >= text_.size())
            trimmed = copies_[place].assign(trimmed);
        else
            reached_ = begin;
        cells_[place] = trimmed;
    }

    // Past the last asked-for column of a row known not to be blank, the
    // rest of the record can tell nothing.
    bool skipsRest() const { return !inHeader_ && !rowBlank_ && column_ >= fieldsAsked_; }

    bool endRecord() {
        if (inHeader_) {
            ++fileRow_;
            inHeader_ = headerBlank_;
            return true;
        }
        column_ = 0;
        const std::size_t fileRow = fileRow_++;
        if (rowBlank_) return true;
        rowBlank_ = true;
        for (const auto& [from, to] : repeats_) cells_[to] = cells_[from];
        const bool goOn = visitor_.row(cells_, fileRow);
        std::fill(cells_.begin(), cells_.end(), std::string_view());
        if (reached_ - released_ >= kReleaseStep) releasePassedPages();
        return goOn;
    }

    // The pages of the text before the last cell read.
    void releasePassedPages() {
        if (file_ != nullptr) file_->releasePages(text_.substr(released_, reached_ - released_));
        released_ = reached_;
    }

private:
    static constexpr std::size_t kNotAsked = ~std::size_t{0};
    static constexpr std::size_t kReleaseStep = std::size_t{1} << 20;

    std::string_view text_;
    const FileBytes* file_;
    std::size_t reached_ = 0;   // where the last cell read from the text starts
    std::size_t released_ = 0;  // the text before this has been let go
    std::size_t width_;
    std::size_t fileRow_;
    std::vector<std::size_t> placeOf_;  // by column: its place among the cells handed over
    std::vector<std::pair<std::size_t, std::size_t>> repeats_;
    std::vector<std::string_view> cells_;
    std::vector<std::string> copies_;  // the assembled cells of the current row, by place
    RowVisitor& visitor_;
    bool inHeader_ = true;
    bool headerBlank_ = true;
    bool rowBlank_ = true;
    std::size_t column_ = 0;
    std::size_t fieldsAsked_ = 0;  // the fields up to the last asked-for column
};

}  // namespace

CsvRowSource::CsvRowSource(std::string_view text, std::vector<std::string> headers, std::size_t linesAboveHeader,
                           const FileBytes* file)
    : text_(text),
      delimiter_(detectDelimiter(text)),
      headers_(std::move(headers)),
      linesAboveHeader_(linesAboveHeader),
      file_(file) {}

std::size_t CsvRowSource::rowsExpected() const {
    // A row takes at least a byte and a line feed.
    return std::min(kMaxCsvRecords, text_.size() / 2 + 1);
}

void CsvRowSource::readRows(std::span<const std::size_t> columns, RowVisitor& visitor) const {
    PassSink sink(text_, headers_.size(), linesAboveHeader_ + 1, columns, visitor, file_);
    csv::scanRecords(text_, delimiter_, sink);
    sink.releasePassedPages();
}

}  // namespace tallyrise
