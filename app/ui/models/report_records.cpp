/*
 * Turns an analysis report into the typed records the report's screens list. The record structs
 * tie each role number to a QML name in roleNames() and to a field in data(), which answers an
 * unknown role with an invalid QVariant. The free functions read the report, format its figures in
 * the given style and return fresh vectors, with no state kept between calls. A null report gives
 * an empty list, while findings and rows arrive already chosen by the caller and are only cut to
 * its limit.
 */
#include "ui/models/report_records.hpp"

#include <algorithm>

#include "analysis/finding_texts.hpp"
#include "analysis/plausibility.hpp"
#include "report/figure_display.hpp"
#include "report/finding_groups.hpp"
#include "report/report_charts.hpp"
#include "ui/models/retention_bands.hpp"
#include "ui/platform/utf8_text.hpp"

namespace tallyrise {

QHash<int, QByteArray> CardRecord::roleNames() {
    return {{LabelRole, "label"}, {ValueRole, "value"}, {ToneRole, "tone"}, {JudgedRole, "judged"}};
}

QVariant CardRecord::data(int role) const {
    switch (role) {
    case LabelRole: return label;
    case ValueRole: return value;
    case ToneRole: return tone;
    case JudgedRole: return judged;
    }
    return {};
}

QHash<int, QByteArray> SeverityCountRecord::roleNames() {
    return {{SeverityRole, "severity"}, {FindingCountRole, "findingCount"}};
}

QVariant SeverityCountRecord::data(int role) const {
    switch (role) {
    case SeverityRole: return severity;
    case FindingCountRole: return findingCount;
    }
    return {};
}

QHash<int, QByteArray> FindingRecord::roleNames() {
    return {{SeverityRole, "severity"}, {TitleRole, "title"}, {DetailRole, "detail"}, {AmountRole, "amount"},
            {ValuesRole, "values"}, {FixOptionRole, "fixOption"}, {FixColumnRole, "fixColumn"}};
}

QVariant FindingRecord::data(int role) const {
    switch (role) {
    case SeverityRole: return severity;
    case TitleRole: return title;
    case DetailRole: return detail;
    // The optional is unwrapped here, so that a missing amount differs from an amount whose text
    // is empty.
    case AmountRole: return amount ? QVariant(*amount) : QVariant();
    case ValuesRole: return values;
    case FixOptionRole: return fixOption;
    case FixColumnRole: return fixColumn;
    }
    return {};
}

QHash<int, QByteArray> TableRecord::roleNames() {
    return {{TitleRole, "title"}, {RowCountRole, "rowCount"}};
}

QVariant TableRecord::data(int role) const {
    switch (role) {
    case TitleRole: return title;
    case RowCountRole: return rowCount;
    }
    return {};
}

QHash<int, QByteArray> RowRecord::roleNames() { return {{CellsRole, "cells"}, {HeatRole, "heat"}}; }

QVariant RowRecord::data(int role) const {
    switch (role) {
    case CellsRole: return cells;
    case HeatRole: return QVariant::fromValue(heat);
    }
    return {};
}

std::vector<CardRecord> cardRecords(const AnalysisReport* report, const NumberStyle& style) {
    std::vector<CardRecord> list;
    if (!report) return list;
    for (const auto& card : report->cards)
        list.push_back({toQ(card.label), toQ(figureForDisplay(card.value, style)), toQ(toneName(card.tone)), card.judged});
    return list;
}

std::vector<SeverityCountRecord> severityCountRecords(const AnalysisReport* report) {
    std::vector<SeverityCountRecord> list;
    if (!report) return list;
    // The singles are positions in report->findings, so their severity is looked up there, while a
    // group carries its own. Two high singles and one high group of twelve findings give 3, not
    // 14.
    const GroupedFindings grouped = groupFindings(report->findings);
    for (Severity severity : kAllSeverities) {
        const auto singles = std::count_if(grouped.singles.begin(), grouped.singles.end(), [&](std::size_t at) {
            return report->findings[at].severity == severity;
        });
        const auto groups = std::count_if(grouped.groups.begin(), grouped.groups.end(),
                                          [severity](const FindingGroup& group) { return group.severity == severity; });
        if (singles + groups > 0) list.push_back({toQ(severityName(severity)), static_cast<int>(singles + groups)});
    }
    return list;
}

std::vector<FindingRecord> findingRecords(std::span<const Finding* const> given, int limit, const NumberStyle& style) {
    // Severity's enum order is the display order.
    std::vector<const Finding*> shown(given.begin(), given.end());
    // Sorts a copy of the pointers, which leaves the caller's order alone. It has to be stable,
    // since the comparison says nothing about two findings of equal severity.
    std::stable_sort(shown.begin(), shown.end(),
                     [](const Finding* a, const Finding* b) { return a->severity < b->severity; });
    std::vector<FindingRecord> list;
    for (const Finding* finding : shown) {
        // Checked after the sort, so the cut drops the least severe findings. A limit of 0 or less
        // gives an empty list.
        if (static_cast<int>(list.size()) >= limit) break;
        const bool known = finding->kind != FindingKind::general;
        const FindingTexts texts = findingTexts(finding->kind);
        QVariantMap values;
        if (known)
            for (const FindingArg& arg : finding->args) values.insert(toQ(arg.name), toQ(cellText(arg.value, style)));
        // The braces fill the fields in their declared order and stop after values, so fixOption
        // and fixColumn start empty. Swapping two QString fields in the struct would still compile
        // and put the texts under the wrong roles.
        list.push_back({toQ(severityName(finding->severity)),
                        known ? toQ(std::string(texts.title)) : toQ(findingTitle(*finding)),
                        known ? toQ(std::string(texts.detail)) : toQ(findingDetail(*finding)),
                        finding->amount ? std::optional<QString>(toQ(figureForDisplay(*finding->amount, style))) : std::nullopt,
                        std::move(values)});
        // Both fields are filled together or not at all: a kind with a role to choose still offers
        // no fix when the finding names no column.
        if (const auto role = columnToChooseFor(finding->kind); role && !finding->fixColumn.empty()) {
            list.back().fixOption = toQ(columnRoleName(*role));
            list.back().fixColumn = toQ(finding->fixColumn);
        }
    }
    return list;
}

std::vector<TableRecord> tableRecords(const AnalysisReport* report) {
    std::vector<TableRecord> list;
    if (!report) return list;
    for (const auto& table : report->tables) list.push_back({toQ(table.title), static_cast<int>(table.rows.size())});
    return list;
}

std::vector<RowRecord> rowRecords(const ResultTable& table, const std::vector<int>& shown, int limit,
                                  const NumberStyle& style) {
    std::vector<RowRecord> list;
    const bool heatMap = table.id == TableId::cohortRetention;
    // Each index must be a row of this table, since it is used without a range check. The records
    // follow the order of `shown`, not the table's.
    for (int index : shown) {
        if (static_cast<int>(list.size()) >= limit) break;
        RowRecord row;
        for (const auto& cell : table.rows[static_cast<std::size_t>(index)]) {
            row.cells.append(toQ(figureForDisplay(cell, style)));
            // One step is added per cell, so heat and cells keep the same length and a view can
            // read both by column. In the cohort table a share of 0.70 gives 2, as it reaches the
            // floor of 65 but not 80; a cell without a share gives -1.
            row.heat.append(heatMap ? retentionBandOf(cell).value_or(-1) : -1);
        }
        list.push_back(std::move(row));
    }
    return list;
}

}  // namespace tallyrise
