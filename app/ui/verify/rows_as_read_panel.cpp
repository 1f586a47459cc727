/*
 * Shows how each row of the first slot's table was read, and keeps that up to date while the panel
 * is open. A change of session, tables or options leads to read(), which works in the background
 * and passes its result to showReading(), where the rows and columns are built. generation_ ties
 * each result to the request that asked for it, so only the newest one is shown. Closing the panel
 * drops the reading and the search; opening it reads afresh.
 */
#include "ui/verify/rows_as_read_panel.hpp"

#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/mrr_engine.hpp"
#include "analysis/report.hpp"
#include "analysis/tool_definition.hpp"
#include "report/data_check_text.hpp"
#include "report/rows_as_read_csv.hpp"
#include "ui/l10n/localization.hpp"
#include "ui/platform/background_run.hpp"
#include "ui/session/input_state.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {
namespace {

using ReadingPtr = std::shared_ptr<const RowsAsRead>;

// Each reading as the view shows it, in the interface's language and in
// English, lower-cased, for the search: the counted one, then each reason's.
std::vector<std::string> readingTexts() {
    // The line break keeps the two wordings apart, so a search cannot match across the end of one
    // and the start of the other. With an English interface both halves are the same, as in
    // "counted", line break, "counted".
    std::vector<std::string> texts;
    texts.push_back((localize(QStringLiteral("Counted")) + QStringLiteral("\ncounted")).toLower().toStdString());
    for (const LeftOutReason reason : kAllLeftOutReasons) {
        const QString label = toQ(leftOutReasonLabel(reason));
        const QString shown =
            localize(QStringLiteral("Left out: {reason}"), {{QStringLiteral("reason"), localize(label)}});
        texts.push_back((shown + QStringLiteral("\nleft out: ") + label).toLower().toStdString());
    }
    return texts;
}

}  // namespace

RowsAsReadPanel::RowsAsReadPanel(QObject* parent) : QObject(parent) {}

void RowsAsReadPanel::setSession(Session* session) {
    if (session == session_) return;
    if (session_) disconnect(session_->input(), nullptr, this, nullptr);
    session_ = session;
    if (session_) {
        InputState* input = session_->input();
        // A closed panel ignores changes, since opening it reads the current input anyway.
        connect(input, &InputState::tablesChanged, this, [this] { if (open_) read(); });
        connect(input, &InputState::optionValuesChanged, this, [this] { if (open_) read(); });
    }
    Q_EMIT sessionChanged();
    if (open_) read();
}

void RowsAsReadPanel::setOpen(bool open) {
    if (open == open_) return;
    open_ = open;
    Q_EMIT openChanged();
    if (open_) {
        read();
        return;
    }
    // Makes a reading still under way out of date, so that its late result cannot fill the closed
    // panel again.
    ++generation_;
    busy_ = false;
    error_.clear();
    countedRows_ = 0;
    search_.clear();
    rows_.clear();
    columns_.replace({});
    Q_EMIT readingChanged();
    Q_EMIT shownRowsChanged();
}

void RowsAsReadPanel::read() {
    if (!session_) return;
    const InputState& input = *session_->input();
    const std::string slot = input.tool().slots.at(0).id;
    const auto found = input.loadedTables().find(slot);
    // Raised before the table is looked up, so that an earlier reading cannot replace the message
    // set when the table is gone.
    const unsigned generation = ++generation_;
    if (found == input.loadedTables().end() || !found->second) {
        // An earlier reading may still be running, and as its result will be dropped, it would
        // never clear busy_ itself.
        busy_ = false;
        error_ = QStringLiteral("Add the payments export first.");
        rows_.clear();
        Q_EMIT readingChanged();
        Q_EMIT shownRowsChanged();
        return;
    }
    const LoadedTablePtr table = found->second;
    // The options are copied here on the calling thread, so the worker does not touch the input
    // state while the user goes on changing it.
    const OptionValues options = input.optionValues();
    busy_ = true;
    Q_EMIT readingChanged();
    runInBackground<ReadingPtr>(
        [table, options]() -> ReadingPtr {
            return std::make_shared<const RowsAsRead>(readRowsAsRead(*table, paymentColumnsOf(options)));
        },
        this, [this, generation, table, options](JobOutcome<ReadingPtr> outcome) {
            // If options change while reading 3 runs, reading 4 starts; when 3 ends, 3 != 4 and it
            // is dropped. busy_ stays true, because 4 is still under way.
            if (generation != generation_) return;
            busy_ = false;
            try {
                showReading(outcome.value(), table, options);
                error_.clear();
            } catch (const AnalysisError& failed) {
                // An earlier reading must not stay on view beside the error.
                rows_.clear();
                error_ = QString::fromUtf8(failed.what());
            } catch (const std::exception&) {
                rows_.clear();
                error_ = QStringLiteral("There is not enough memory to read the rows.");
            }
            Q_EMIT readingChanged();
            Q_EMIT shownRowsChanged();
        });
}

void RowsAsReadPanel::showReading(std::shared_ptr<const RowsAsRead> read, LoadedTablePtr table,
                                  const OptionValues& options) {
    // Both lists are indexed by table column. They mark the columns that the tool's column options
    // name and the label of the option that chose each; if two options name the same column, the
    // later label stands.
    std::vector<bool> chosen(table->columnCount(), false);
    std::vector<QString> chosenAs(table->columnCount());
    for (const ToolOption& option : session_->input()->tool().options) {
        if (option.kind != OptionKind::column) continue;
        const auto value = options.find(option.id);
        if (value == options.end() || value->second.empty()) continue;
        if (const auto column = table->columnIndex(value->second)) {
            chosen[*column] = true;
            chosenAs[*column] = toQ(option.label);
        }
    }
    // These four come before the table's own columns, so table column 0 is the fifth shown and
    // column c stands at index c + 4.
    std::vector<RowsAsReadColumn> columns = {{QStringLiteral("Row"), false, false, {}},
                                             {QStringLiteral("Reading"), false, false, {}},
                                             {QStringLiteral("Amount as read"), false, false, {}},
                                             {QStringLiteral("Month as read"), false, false, {}}};
    for (std::size_t c = 0; c < table->columnCount(); ++c) {
        const std::string& header = table->headers()[c];
        // A column without a header is shown by its key, so that it still has a name.
        columns.push_back({toQ(header.empty() ? table->keys()[c] : header), true, bool(chosen[c]), chosenAs[c]});
    }
    countedRows_ = 0;
    for (const RowReading& row : read->rows) countedRows_ += row.counted() ? 1 : 0;
    // Comes after the loops above, because read, table and chosen are moved from here and are no
    // longer usable.
    rows_.show(std::move(read), std::move(table), std::move(chosen));
    columns_.replace(std::move(columns));
    // A new reading replaces the rows, so a search already typed is applied to them again. The
    // caller sends shownRowsChanged afterwards.
    if (!search_.isEmpty()) rows_.filter(search_, readingTexts());
}

void RowsAsReadPanel::searchRows(const QString& text) {
    if (text == search_) return;
    search_ = text;
    // The texts are built anew for each search, so they follow a change of the interface language.
    rows_.filter(text, readingTexts());
    Q_EMIT shownRowsChanged();
}

void RowsAsReadPanel::exportCsv(Outputs* outputs, QQuickItem* view) {
    const RowsAsRead* read = rows_.reading();
    // There is no reading before the first one succeeds. The CSV is made from the reading alone;
    // the search text is not passed on.
    if (!outputs || !read) return;
    // The file and its name are English whatever the interface language.
    outputs->saveOutputFile(view, toQ(kRowsAsReadFileName), rowsAsReadCsv(*read),
                            localize(QStringLiteral("Rows as read saved.")));
}

}  // namespace tallyrise
