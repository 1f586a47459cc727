/*
 * Builds the contents of the untyped list models, from a tool's definition and its loaded tables
 * on one side and from an analysis report on the other. Each function returns a fresh list and
 * keeps nothing between calls. RecordListModel finds a value by its place in the record alone, so
 * the order of values written here has to match the role names its model was constructed with. A
 * null report gives an empty list, as does a column option whose slot has no table.
 */
#include "ui/models/view_records.hpp"

#include <QStringList>
#include <QVariantMap>

#include <algorithm>

#include "analysis/export_layouts.hpp"
#include "analysis/finding_texts.hpp"
#include "analysis/mrr_engine.hpp"
#include "report/figure_display.hpp"
#include "report/finding_groups.hpp"
#include "report/report_charts.hpp"
#include "ui/models/retention_bands.hpp"

namespace tallyrise::records {
namespace {

QString toQ(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QStringList toQ(const std::vector<std::string>& texts) {
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const auto& text : texts) list.append(toQ(text));
    return list;
}

QVariantList choiceList(const std::vector<OptionChoice>& choices) {
    QVariantList list;
    for (const auto& choice : choices)
        list.append(QVariantMap{{"value", toQ(choice.value)}, {"label", toQ(choice.label)}});
    return list;
}

QString kindName(OptionKind kind) {
    switch (kind) {
    case OptionKind::column: return QStringLiteral("column");
    case OptionKind::choice: return QStringLiteral("choice");
    }
    // Reached only by a value outside the enumerators, since both cases return.
    return QStringLiteral("column");
}

// The export the table was recognised as; empty for none.
QString layoutNameOf(const LoadedTable* table) {
    // The layout pointer is null both without a table and for a table that matches no layout, and
    // both give an empty name.
    const ExportLayout* layout = table ? recognizeLayout(*table) : nullptr;
    return layout ? toQ(std::string(layout->name)) : QString();
}

}  // namespace

Records slots(const ToolDefinition& tool, const TableMap& tables) {
    Records list;
    for (const auto& slot : tool.slots) {
        const auto found = tables.find(slot.id);
        // A slot without a table still gets its record, so that the screen can offer it: the
        // fourth value is false, the file, sheet and layout names are empty and the row count is
        // 0.
        const LoadedTable* table = found == tables.end() ? nullptr : found->second.get();
        list.append(RecordListModel::Record{
            toQ(slot.id), toQ(slot.label), toQ(slot.hint), table != nullptr,
            table ? toQ(table->fileName()) : QString(),
            table && table->sheetName() ? toQ(*table->sheetName()) : QString(),
            table ? static_cast<qulonglong>(table->rowCount()) : qulonglong(0), layoutNameOf(table)});
    }
    return list;
}

Records options(const ToolDefinition& tool, const TableMap& tables,
                const std::vector<RecordListModel*>& columnChoiceModels) {
    Records list;
    for (std::size_t index = 0; index < tool.options.size(); ++index) {
        const ToolOption& option = tool.options[index];
        // An option is left out until its slot has a table, so the list can be shorter than
        // tool.options.
        if (tables.count(option.slot) == 0) continue;
        // The model is taken by the option's index in the tool, not by its place in this list. If
        // option 0 is skipped, the first record gets model 1. The models must therefore cover all
        // of the tool's options; at() throws when there are too few.
        list.append(RecordListModel::Record{
            toQ(option.id), toQ(option.label), toQ(option.help), kindName(option.kind), toQ(option.slot),
            choiceList(option.choices), QVariant::fromValue<QObject*>(columnChoiceModels.at(index))});
    }
    return list;
}

Records columnChoices(const ToolOption& option, const TableMap& tables) {
    Records list;
    if (option.kind != OptionKind::column) return list;
    const auto found = tables.find(option.slot);
    if (found == tables.end()) return list;
    // The empty key stands for choosing no column, and it comes first, ahead of the file's
    // columns.
    if (option.optional) list.append(RecordListModel::Record{QString(), QStringLiteral("(none)")});
    const LoadedTable& table = *found->second;
    for (std::size_t column = 0; column < table.columnCount(); ++column) {
        const std::string& header = table.headers()[column];
        const std::string& key = table.keys()[column];
        // The key is what gets chosen and the header is what is read; a column with a blank header
        // shows its key, so no choice appears without a text.
        list.append(RecordListModel::Record{toQ(key), toQ(header.empty() ? key : header)});
    }
    return list;
}

Records cards(const AnalysisReport* report) {
    Records list;
    if (!report) return list;
    for (const auto& card : report->cards)
        list.append(
            RecordListModel::Record{toQ(card.label), toQ(cellText(card.value)), toQ(toneName(card.tone)), card.judged});
    return list;
}

Records severityCounts(const AnalysisReport* report) {
    Records list;
    if (!report) return list;
    // Grouping comes first so that a group counts once: one high single and a high group of five
    // give 2. A severity with neither gets no record.
    const GroupedFindings grouped = groupFindings(report->findings);
    for (Severity severity : kAllSeverities) {
        const auto singles = std::count_if(grouped.singles.begin(), grouped.singles.end(), [&](std::size_t at) {
            return report->findings[at].severity == severity;
        });
        const auto groups = std::count_if(grouped.groups.begin(), grouped.groups.end(),
                                          [severity](const FindingGroup& group) { return group.severity == severity; });
        if (singles + groups > 0)
            list.append(RecordListModel::Record{toQ(severityName(severity)), static_cast<int>(singles + groups)});
    }
    return list;
}

Records findings(std::span<const Finding* const> given, int limit) {
    // Severity's enum order is the display order.
    std::vector<const Finding*> shown(given.begin(), given.end());
    // The order among equal severities is the given one, which a plain sort would not promise.
    // Sorting before the limit is applied keeps the most severe findings in the list.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Finding* a, const Finding* b) { return a->severity < b->severity; });
    Records list;
    for (const Finding* finding : shown) {
        if (list.size() >= limit) break;
        // A finding of a known kind is translated from its kind's texts and
        // its arguments; a general one from its own texts.
        const bool known = finding->kind != FindingKind::general;
        const FindingTexts texts = findingTexts(finding->kind);
        QVariantMap values;
        if (known)
            for (const FindingArg& arg : finding->args) values.insert(toQ(arg.name), toQ(cellText(arg.value)));
        // A finding without an amount puts an invalid QVariant in the fourth place instead of
        // leaving it out, because values would otherwise move up into the amount's role.
        list.append(RecordListModel::Record{
            toQ(severityName(finding->severity)), known ? toQ(std::string(texts.title)) : toQ(findingTitle(*finding)),
            known ? toQ(std::string(texts.detail)) : toQ(findingDetail(*finding)),
            finding->amount ? QVariant(toQ(cellText(*finding->amount))) : QVariant(), values});
    }
    return list;
}

Records tables(const AnalysisReport* report) {
    Records list;
    if (!report) return list;
    for (const auto& table : report->tables) {
        const int rowCount = static_cast<int>(table.rows.size());
        // The last value is a ready label with the row count, such as "Title (12)" for a table of
        // 12 rows.
        list.append(RecordListModel::Record{toQ(table.title), toQ(columnHeaders(table)), rowCount,
                                            toQ(table.title) + QStringLiteral(" (") + QString::number(rowCount) +
                                                QLatin1Char(')')});
    }
    return list;
}

Records rows(const ResultTable& table, const std::vector<int>& shown, int limit) {
    Records list;
    const bool heatMap = table.id == TableId::cohortRetention;
    // The indexes must be rows of this table, as they are used unchecked. At most `limit` of them
    // are read, in the order given.
    for (int index : shown) {
        if (list.size() >= limit) break;
        QStringList cells;
        QVariantList heat;
        for (const auto& cell : table.rows[static_cast<std::size_t>(index)]) {
            cells.append(toQ(figureForDisplay(cell)));
            const std::optional<int> level = heatMap ? retentionBandOf(cell) : std::nullopt;
            // Band 0 is a real tint, for a share of 0.42 for example, so a cell off the heat map
            // needs a number outside the bands. It is added even then, to keep heat in step with
            // cells.
            heat.append(level.value_or(-1));
        }
        list.append(RecordListModel::Record{cells, heat});
    }
    return list;
}

}  // namespace tallyrise::records
