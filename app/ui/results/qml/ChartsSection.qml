import QtQuick
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// The report's two charts, MRR by month and the monthly movement: side by
// side when there is room for both, else one above the other. Nothing when
// the report has no monthly table to draw from.
GridLayout {
    id: section
    required property ChartData chartData
    // Where a month of a chart opens its customers.
    property ExplainPanel explain: null
    signal explainOpened(Item opener)
    readonly property bool sideBySide: width >= 640

    objectName: "chartsSection"
    visible: chartData.available
    columns: sideBySide ? 2 : 1
    columnSpacing: 8
    rowSpacing: 8

    ChartCard {
        objectName: "mrrChart"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: section.sideBySide ? 236 : 220
        chartData: section.chartData
        kind: ChartPlot.Mrr
        title: I18n.tr("MRR by month")
        explain: section.explain
        onExplainOpened: (opener) => section.explainOpened(opener)
    }
    ChartCard {
        objectName: "movementChart"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: section.sideBySide ? 236 : 220
        chartData: section.chartData
        kind: ChartPlot.Movement
        title: I18n.tr("Movement by month")
        explain: section.explain
        onExplainOpened: (opener) => section.explainOpened(opener)
    }
}
