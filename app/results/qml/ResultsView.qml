import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App

// The current report: headline cards, the charts, the result tables with a
// row search, the output actions, the note and the findings with their
// severity filter (so the overview fits the first screen); the empty state
// without a report. Reads the controller again after
// each notification and keeps nothing else. A section's items are made anew
// only when its own data changed, so typing a search redraws only the rows.
Item {
    id: view
    required property AppController controller

    readonly property int findingLimit: 300
    readonly property int rowLimit: 200

    property bool hasReport: false
    property var cards: []
    property string note: ""
    property var severityCounts: []
    property var findings: []
    property int findingTotal: 0
    property var tables: []
    property int shownTable: -1
    property var rows: []
    property int rowTotal: 0

    function assign(name, value) {
        if (JSON.stringify(view[name]) !== JSON.stringify(value))
            view[name] = value
    }

    function refresh() {
        const c = controller
        hasReport = c.hasReport
        assign("cards", c.reportCards())
        note = c.reportNote()
        assign("severityCounts", ReportFacts.severityCounts(c))
        assign("findings", c.visibleFindingsForView(findingLimit))
        findingTotal = c.visibleFindingCount()
        assign("tables", c.reportTables())
        shownTable = c.shownTableIndex()
        assign("rows", c.filteredRowsForView(rowLimit))
        rowTotal = c.filteredRowCount()
    }

    objectName: "resultsView"
    Component.onCompleted: refresh()

    Connections {
        target: view.controller
        function onChanged() { view.refresh() }
    }

    EmptyResults {
        visible: !view.hasReport
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
    }

    Flickable {
        id: scroller
        objectName: "resultsScroller"
        visible: view.hasReport
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 16

            MetricCardGrid {
                Layout.fillWidth: true
                cards: view.cards
            }

            ChartsSection {
                Layout.fillWidth: true
                chartData: view.controller.charts
            }

            TableSection {
                Layout.fillWidth: true
                controller: view.controller
                tables: view.tables
                shownIndex: view.shownTable
                rows: view.rows
                total: view.rowTotal
                limit: view.rowLimit
            }

            Label {
                horizontalAlignment: Text.AlignLeft
                objectName: "reportNote"
                visible: view.note !== ""
                Layout.fillWidth: true
                text: I18n.tr(view.note)
                wrapMode: Text.Wrap
                font.pixelSize: Theme.bodyMedium
                color: Theme.textOnSurfaceVariant
            }

            Flow {
                id: actions
                readonly property real neededWidth: printButton.implicitWidth
                                                    + (exportButton.visible ? exportButton.implicitWidth + spacing : 0)
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(column.width, neededWidth)
                spacing: 8

                OutlinedButton {
                    id: printButton
                    objectName: "printButton"
                    iconName: "print"
                    text: "Printable report"
                    onClicked: Outputs.printReport(view.controller, view)
                }
                OutlinedButton {
                    id: exportButton
                    objectName: "exportButton"
                    visible: view.tables.length > 0
                    iconName: "download"
                    text: "Export CSV"
                    onClicked: Outputs.exportSelectedTable(view.controller, view)
                }
            }

            FindingsSection {
                Layout.fillWidth: true
                controller: view.controller
                counts: view.severityCounts
                findings: view.findings
                total: view.findingTotal
                limit: view.findingLimit
            }
        }
    }
}
