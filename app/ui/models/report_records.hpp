#pragma once
// The records of the report's lists: the headline cards, the severities with
// findings, the findings, the tables and the shown rows. Figures arrive
// formatted (cellText at this edge, in the interface language's number
// style); titles stay in the source language and the screens translate them.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

#include <span>
#include <vector>

#include "analysis/report.hpp"
#include "ui/models/view_list.hpp"

namespace tallyrise {

// judged: the tone weighs the figure, so the view may show a check or a warning.
struct CardRecord {
    enum Role { LabelRole = Qt::UserRole + 1, ValueRole, ToneRole, JudgedRole };
    QString label;
    QString value;
    QString tone;
    bool judged = false;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const CardRecord&) const = default;
};

// A severity, by its name, that has findings in the whole report.
struct SeverityCountRecord {
    enum Role { SeverityRole = Qt::UserRole + 1, FindingCountRole };
    QString severity;
    int findingCount = 0;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const SeverityCountRecord&) const = default;
};

// A finding of a known kind goes out as its kind's title and detail with
// placeholders and their values, so the view translates it whatever the
// values hold (a customer key in any script); a general finding has its own
// texts and no values. The amount is formatted, or empty (undefined in QML)
// without one.
struct FindingRecord {
    enum Role { SeverityRole = Qt::UserRole + 1, TitleRole, DetailRole, AmountRole, ValuesRole, FixOptionRole,
                FixColumnRole };
    QString severity;
    QString title;
    QString detail;
    std::optional<QString> amount;
    QVariantMap values;
    // The option and the column key that choosing mends the finding with, for
    // a one-click fix; both empty when no column is known to mend it.
    QString fixOption{};
    QString fixColumn{};

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const FindingRecord&) const = default;
};

// A table as the table choice lists it: its title and its number of rows.
struct TableRecord {
    enum Role { TitleRole = Qt::UserRole + 1, RowCountRole };
    QString title;
    int rowCount = 0;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const TableRecord&) const = default;
};

// A shown row: its cells as read (figureForDisplay: a true minus) and each
// cell's heat-map step, -1 for a cell off the heat map (any cell outside the
// cohort table).
struct RowRecord {
    enum Role { CellsRole = Qt::UserRole + 1, HeatRole };
    QStringList cells;
    QList<int> heat;

    static QHash<int, QByteArray> roleNames();
    QVariant data(int role) const;
    bool operator==(const RowRecord&) const = default;
};

std::vector<CardRecord> cardRecords(const AnalysisReport* report, const NumberStyle& style);
// Each severity, in display order, that has at least one finding in the whole
// report, with the number of places the findings list gives it: a finding
// shown as a card counts one, a group of findings counts one (its card names
// how many it gathers), under the group's severity.
std::vector<SeverityCountRecord> severityCountRecords(const AnalysisReport* report);
// The first `limit` of the given findings, the most severe first and in
// report order within a severity (the partial month's medium notice stays
// below a high churn warning whatever the engine's order).
std::vector<FindingRecord> findingRecords(std::span<const Finding* const> shown, int limit, const NumberStyle& style);
std::vector<TableRecord> tableRecords(const AnalysisReport* report);
// The given rows of a table, at most `limit` of them.
std::vector<RowRecord> rowRecords(const ResultTable& table, const std::vector<int>& shown, int limit,
                                  const NumberStyle& style);

}  // namespace tallyrise
