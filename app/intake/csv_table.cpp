#include "intake/csv_table.hpp"

#include <optional>

#include "intake/csv_reader.hpp"
#include "intake/csv_scanner.hpp"
#include "intake/intake_failure.hpp"
#include "intake/table_builder.hpp"
#include "base/text_rules.hpp"

namespace tallyrise {
namespace {

// The first non-blank record becomes the header; later ones go to the builder.
class TableSink {
public:
    // With `viewing`, cells are stored as views into the text where they can be.
    // `rowLimit` stops the scan once that many rows are kept.
    TableSink(std::string_view text, bool viewing, std::size_t rowLimit = kMaxCsvRecords)
        : text_(text),
          viewing_(viewing),
          textSize_(text.size()),
          rowLimit_(rowLimit) {}

    void field(std::string_view text) {
        if (builder_) {
            builder_->addCell(text);
            return;
        }
        if (!isBlankText(text)) headerBlank_ = false;
        if (headers_.size() < kMaxTableColumns)
            headers_.emplace_back(text);
        else
            headerTooWide_ = true;
    }

    // Stops at a non-blank record past the limit, a header past the column
    // limit, or a row the table refuses.
    bool endRecord() {
        if (builder_) {
            const TableBuilder::RowOutcome outcome = builder_->endRow();
            failure_ = TableBuilder::failureOf(outcome);
            // The header record counts towards the limit too.
            if (outcome == TableBuilder::RowOutcome::kept && builder_->rowCount() + 1 > kMaxCsvRecords)
                failure_ = IntakeFailure::tooManyRows;
            return !failure_ && builder_->rowCount() < rowLimit_;
        }
        if (headerBlank_) {
            headers_.clear();
            headerTooWide_ = false;
            ++blankRecordsBeforeHeader_;
            return true;
        }
        if (headerTooWide_) {
            failure_ = IntakeFailure::tooManyColumns;
            return false;
        }
        // A stored cell holds at least a byte and is ended by a delimiter, a
        // line feed or the end of the text: the text bounds the cells, and a
        // reserve no row reaches is only address space, never memory in use.
        const std::size_t cellEstimate = textSize_ / 2 + 1;
        // Viewed cells need no text of their own.
        builder_.emplace(headers_, viewing_ ? 0 : textSize_, cellEstimate);
        if (viewing_) builder_->viewInto(text_);
        // Row numbers are those of the file, blank records before the header included.
        builder_->setNextFileRow(blankRecordsBeforeHeader_ + 2);
        headers_.clear();
        return true;
    }

    // The table, or the FileReadError of the scan's end.
    // `source` holds the bytes the text lies in, when viewing.
    LoadedTable finish(const std::string& fileName, FileBytes source = {}) {
        if (failure_) throw intakeError(*failure_);
        if (!builder_ || builder_->rowCount() == 0) throw intakeError(IntakeFailure::noDataRows);
        return builder_->finish(fileName, std::nullopt, std::move(source));
    }

private:
    std::string_view text_;
    bool viewing_;
    std::size_t textSize_;
    std::size_t rowLimit_;
    std::vector<std::string> headers_;  // fields of the header record while it is read
    bool headerBlank_ = true;
    bool headerTooWide_ = false;        // the header record has more fields than kept
    std::size_t blankRecordsBeforeHeader_ = 0;
    std::optional<TableBuilder> builder_;
    std::optional<IntakeFailure> failure_;  // why the scan stopped
};

}  // namespace

LoadedTable readCsvTable(std::string_view text, const std::string& fileName) {
    TableSink sink(text, false);
    csv::scanRecords(text, detectDelimiter(text), sink);
    return sink.finish(fileName);
}

LoadedTable readCsvHead(std::string_view text, const std::string& fileName, std::size_t rows) {
    TableSink sink(text, false, rows);
    csv::scanRecords(text, detectDelimiter(text), sink);
    return sink.finish(fileName);
}

LoadedTable readCsvTable(FileBytes source, std::size_t textStart, const std::string& fileName) {
    // The cells' offsets count from the source's start, so it may move into
    // the table whatever its size.
    const std::string_view all = source.view();
    const std::string_view text = all.substr(textStart);
    TableSink sink(all, true);
    csv::scanRecords(text, detectDelimiter(text), sink);
    return sink.finish(fileName, std::move(source));
}

}  // namespace tallyrise
