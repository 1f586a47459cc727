#pragma once
// What the results view shows of one report: the headline cards, the charts,
// the data check, the partial-month notice, and the findings and tables
// parts. It receives the report from the session and keeps the view state
// (severity filter, chosen table, row search), which a new report resets.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

#include "analysis/report.hpp"
#include "ui/models/data_check_model.hpp"
#include "ui/models/report_records.hpp"
#include "ui/results/chart_data.hpp"
#include "ui/results/findings_view.hpp"
#include "ui/results/tables_view.hpp"

namespace tallyrise {

// A report that ends in a month not over yet: the month, the data's last
// date, and the month before it with its MRR and growth as the table lists
// them ("" without an earlier month; growth "" after a month without MRR).
struct PartialMonthView {
    Q_GADGET
    QML_VALUE_TYPE(partialMonthView)
    Q_PROPERTY(bool shown MEMBER shown)
    Q_PROPERTY(QString month MEMBER month)
    Q_PROPERTY(QString lastDate MEMBER lastDate)
    Q_PROPERTY(QString completeMonth MEMBER completeMonth)
    Q_PROPERTY(QString completeMrr MEMBER completeMrr)
    Q_PROPERTY(QString completeGrowth MEMBER completeGrowth)

public:
    bool shown = false;
    QString month, lastDate, completeMonth, completeMrr, completeGrowth;
};

class ReportView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the session")

    Q_PROPERTY(tallyrise::ViewList* cards READ cards CONSTANT)
    Q_PROPERTY(tallyrise::ChartData* charts READ charts CONSTANT)
    // The data check of the report; after a run in which no row counted, the
    // check of that run.
    Q_PROPERTY(tallyrise::DataCheckModel* dataCheck READ dataCheck CONSTANT)
    Q_PROPERTY(tallyrise::PartialMonthView partialMonth READ partialMonth NOTIFY partialMonthChanged)
    Q_PROPERTY(tallyrise::FindingsView* findingsView READ findingsView CONSTANT)
    Q_PROPERTY(tallyrise::TablesView* tablesView READ tablesView CONSTANT)

public:
    // The view state a report is looked at in.
    struct State {
        std::optional<Severity> severityFilter;
        int selectedTableIndex = 0;
        std::string rowSearch;
    };

    explicit ReportView(QObject* parent = nullptr);

    // Shows `report`, or nothing and the data check of `failedCheck` (a run
    // in which no row counted); the report already shown changes nothing.
    void show(const AnalysisReportPtr& report, const AnalysisReportPtr& failedCheck);
    State state() const;
    void restore(const State& state);

    RecordList<CardRecord>* cards() { return &cards_; }
    ChartData* charts() { return &charts_; }
    DataCheckModel* dataCheck() { return &dataCheck_; }
    PartialMonthView partialMonth() const { return partialMonth_; }
    FindingsView* findingsView() { return &findings_; }
    TablesView* tablesView() { return &tables_; }

Q_SIGNALS:
    void partialMonthChanged();

private:
    // Writes every figure anew in the interface language's number style.
    void restyle();

    AnalysisReportPtr report_;
    RecordList<CardRecord> cards_;
    ChartData charts_;
    DataCheckModel dataCheck_;
    PartialMonthView partialMonth_;
    FindingsView findings_;
    TablesView tables_;
};

}  // namespace tallyrise
