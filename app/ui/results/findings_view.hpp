#pragma once
// The findings part of the results view: the severities with findings, the
// severity filter, the finding groups of the findings it lets through and the
// other findings as cards, up to a limit. A change of the filter rebuilds
// these lists and nothing else of the view.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

#include "analysis/report.hpp"
#include "ui/models/report_records.hpp"
#include "ui/results/finding_groups_model.hpp"

namespace tallyrise {

class FindingsView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the results view")

    // The screen shows at most this many finding cards.
    Q_PROPERTY(int findingLimit READ findingLimit CONSTANT)
    // The severity shown alone ("high"), or "" for all.
    Q_PROPERTY(QString severityFilter READ severityFilterName NOTIFY severityFilterChanged)
    // All findings the filter lets through outside the groups, beyond the limit.
    Q_PROPERTY(int findingTotal READ findingTotal NOTIFY findingTotalChanged)
    Q_PROPERTY(tallyrise::ViewList* severityCounts READ severityCounts CONSTANT)
    // The findings the filter lets through outside the groups.
    Q_PROPERTY(tallyrise::ViewList* findings READ findings CONSTANT)
    Q_PROPERTY(tallyrise::FindingGroupsModel* findingGroups READ findingGroups CONSTANT)

public:
    static constexpr int kFindingLimit = 300;

    explicit FindingsView(QObject* parent = nullptr);

    // Shows the findings of `report`, all severities; without a report none,
    // and the filter stays for undoing "Start over".
    void setReport(const AnalysisReportPtr& report);
    // Lists the findings anew, their figures in the interface language's style.
    void restyle();
    // Shows only the findings of `severity`, or all without one.
    void setSeverityFilter(std::optional<Severity> severity);
    // The same severity again shows all.
    void toggleSeverity(Severity severity);
    Q_INVOKABLE void toggleSeverity(const QString& severityName);

    const std::optional<Severity>& severityFilter() const { return severityFilter_; }
    std::vector<Finding> visibleFindings() const;

    int findingLimit() const { return kFindingLimit; }
    QString severityFilterName() const;
    int findingTotal() const { return findingTotal_; }
    RecordList<SeverityCountRecord>* severityCounts() { return &severityCounts_; }
    RecordList<FindingRecord>* findings() { return &findings_; }
    FindingGroupsModel* findingGroups() { return &findingGroups_; }

Q_SIGNALS:
    void severityFilterChanged();
    void findingTotalChanged();

private:
    // Brings the groups and the cards up to the report and the filter.
    void showFindings();

    AnalysisReportPtr report_;
    std::optional<Severity> severityFilter_;
    int findingTotal_ = 0;
    RecordList<SeverityCountRecord> severityCounts_;
    RecordList<FindingRecord> findings_;
    FindingGroupsModel findingGroups_;
};

}  // namespace tallyrise
