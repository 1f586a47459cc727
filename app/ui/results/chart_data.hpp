#pragma once
// The chart model of the shown report (chartsForReport), held for the
// screens: whether there are charts, the months they span and the latest MRR,
// as typed properties. The plots (ChartPlot) read the months from here; the
// figures are the "MRR by month" table's own cells.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include "analysis/report.hpp"
#include "report/report_charts.hpp"

namespace tallyrise {

class ChartData : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the results view")

    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(int monthCount READ monthCount NOTIFY chartsChanged)
    Q_PROPERTY(int totalMonths READ totalMonths NOTIFY chartsChanged)
    Q_PROPERTY(QString firstMonth READ firstMonth NOTIFY chartsChanged)
    Q_PROPERTY(QString latestMonth READ latestMonth NOTIFY chartsChanged)
    Q_PROPERTY(QString latestMrr READ latestMrr NOTIFY chartsChanged)
    // The latest month when it is not over yet (the plots hatch it), else "".
    Q_PROPERTY(QString partialMonth READ partialMonth NOTIFY chartsChanged)

public:
    explicit ChartData(QObject* parent = nullptr) : QObject(parent) {}

    // Takes the charts of `report` (none without one); nothing happens when
    // it is the report already shown, so a view's notification is cheap.
    void setReport(const AnalysisReportPtr& report);
    // Writes the figures and axis labels anew in the interface language's style.
    void restyle();

    const std::optional<ReportCharts>& charts() const { return charts_; }
    bool available() const { return charts_.has_value(); }
    int monthCount() const;
    int totalMonths() const;
    QString firstMonth() const;
    QString latestMonth() const;
    QString latestMrr() const;
    QString partialMonth() const;

Q_SIGNALS:
    void availableChanged();
    void chartsChanged();

private:
    AnalysisReportPtr report_;
    std::optional<ReportCharts> charts_;
};

}  // namespace tallyrise
