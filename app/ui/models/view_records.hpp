#pragma once
// The records of the lists the screens show, built from the core's types:
// one role list and one builder per list. A new view of the report (the data
// charts, grouped findings) adds its roles and builder here and one more
// RecordListModel on the controller. The data check, with its totals beside
// its list, has a model of its own (data_check_model.hpp).

#include <QByteArrayList>

#include <span>
#include <vector>

#include "analysis/report.hpp"
#include "ui/models/record_list_model.hpp"
#include "analysis/tool_definition.hpp"

namespace tallyrise::records {

using Records = QList<RecordListModel::Record>;

// Each file slot of the tool with the summary of its loaded table, if any,
// and the name of the export layout the table was recognised as ("" for none).
inline const QByteArrayList kSlotRoles{"slotId",    "slotLabel", "hint",      "loaded",
                                       "fileName",  "sheetName", "rowCount",  "layoutName"};
Records slots(const ToolDefinition& tool, const TableMap& tables);

// The options whose slot has a table. choices is the fixed values of a
// choice option as [{value, label}], the labels in the source language;
// columnChoices is the option's list of columns (a RecordListModel with
// kColumnChoiceRoles) for a column option.
inline const QByteArrayList kOptionRoles{"optionId", "optionLabel", "help", "kind", "slot", "choices", "columnChoices"};
Records options(const ToolDefinition& tool, const TableMap& tables,
                const std::vector<RecordListModel*>& columnChoiceModels);

// The columns an option can name: "(none)" first when the option is optional,
// then each column under its header text, its key when the header is empty.
inline const QByteArrayList kColumnChoiceRoles{"key", "text"};
Records columnChoices(const ToolOption& option, const TableMap& tables);

// judged: the tone weighs the figure, so the view may show a check or a warning.
inline const QByteArrayList kCardRoles{"label", "value", "tone", "judged"};
Records cards(const AnalysisReport* report);

// Each severity, in display order, that has at least one finding in the whole
// report, with the number of places the findings list gives it: a finding
// shown as a card counts one, a group of findings counts one (its card names
// how many it gathers), under the group's severity.
inline const QByteArrayList kSeverityCountRoles{"severity", "findingCount"};
Records severityCounts(const AnalysisReport* report);

// The first `limit` of the given findings, the most severe first and in
// report order within a severity (the partial month's medium notice stays
// below a high churn warning whatever the engine's order). A finding of a known kind goes
// out as its kind's title and detail with placeholders, and their values in
// values, so the view translates it whatever the values hold (a customer key
// in any script); values is empty for a general finding.
inline const QByteArrayList kFindingRoles{"severity", "title", "detail", "amount", "values"};
Records findings(std::span<const Finding* const> shown, int limit);

// choiceText is the title with the row count, as the table choice lists it.
inline const QByteArrayList kTableRoles{"title", "columns", "rowCount", "choiceText"};
Records tables(const AnalysisReport* report);

// The cells of the given rows of a table, at most `limit` rows; figures as
// read (figureForDisplay: a true minus). heat holds each cell's heat-map
// step, -1 for a cell off the heat map (any cell outside the cohort table).
inline const QByteArrayList kRowRoles{"cells", "heat"};
Records rows(const ResultTable& table, const std::vector<int>& shown, int limit);

}  // namespace tallyrise::records
