import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// The current report: headline cards, the charts, the result tables with a
// row search, the note, the output actions and the findings with their
// severity filter, then the data check (so the overview fits the first
// screen); without a report, the data check of a run in which no row
// counted, else the empty state. Shows the session's
// properties and lists; a list's items are made anew only when its own
// records changed, so typing a search redraws only the rows.
Item {
    id: view
    required property Session session

    objectName: "resultsView"

    // The panel that follows a figure down to its customers: beside the
    // results, or a sheet over their lower part in the narrow layout.
    readonly property alias explain: explain
    readonly property bool sheetLayout: width < 720
    readonly property bool panelShown: explain.depth > 0
    ExplainPanel {
        id: explain
        session: view.session
    }
    function explainOpened(opener) { explainSheet.openedFrom(opener) }

    // A load or run under way, named; a report being replaced stays below it.
    BusyStatus {
        id: busyStatus
        objectName: "resultsBusy"
        visible: view.session.analysis.busy
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        fileName: view.session.analysis.loadingFileName
    }

    EmptyResults {
        visible: !view.session.analysis.hasReport && !view.session.analysis.busy && !view.session.results.dataCheck.available
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
    }

    // Why nothing counted, with the check boxes that count a status, a type
    // or one-off sales and run again.
    Flickable {
        objectName: "failedRunScroller"
        visible: !view.session.analysis.hasReport && !view.session.analysis.busy && view.session.results.dataCheck.available
        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: failedCheck.implicitHeight + 32
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        DataCheckSection {
            id: failedCheck
            objectName: "failedRunCheck"
            x: 16
            y: 16
            width: parent.width - 32
            check: view.session.results.dataCheck
            onCountToggled: (list, key, counted) => {
                view.session.input.countValue(list, key, counted)
                view.session.analysis.run()
            }
            onRowsAsReadRequested: (opener) => rowsAsRead.openFrom(opener)
        }
    }

    Flickable {
        id: scroller
        objectName: "resultsScroller"
        visible: view.session.analysis.hasReport
        // Figures of choices already changed stay in view, dimmed, until the
        // run that follows by itself replaces them.
        opacity: view.session.analysis.stale ? 0.45 : 1
        Behavior on opacity { NumberAnimation { duration: 120 } }
        anchors.fill: parent
        anchors.topMargin: busyStatus.visible ? busyStatus.height + 16 : 0
        anchors.rightMargin: view.panelShown && !view.sheetLayout ? explainSheet.width + 16 : 0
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

            PartialMonthNotice {
                Layout.fillWidth: true
                session: view.session
            }

            MetricCardGrid {
                Layout.fillWidth: true
                cards: view.session.results.cards
                currency: view.session.results.dataCheck.currency
                severalCurrencies: view.session.results.dataCheck.currencyShares !== ""
                explain: explain
                onExplainOpened: (opener) => view.explainOpened(opener)
            }

            DataCheckSummary {
                Layout.fillWidth: true
                Layout.topMargin: -8
                check: view.session.results.dataCheck
                currency: view.session.results.dataCheck.currency
                onOpenRequested: {
                    dataCheckSection.expanded = true
                    scroller.contentY = Math.max(0, Math.min(dataCheckSection.y + column.y,
                                                             scroller.contentHeight - scroller.height))
                    dataCheckSection.focusHeading()
                }
            }

            ChartsSection {
                Layout.fillWidth: true
                chartData: view.session.results.charts
                explain: explain
                onExplainOpened: (opener) => view.explainOpened(opener)
            }

            TableSection {
                Layout.fillWidth: true
                tables: view.session.results.tablesView
                explain: explain
                onExplainOpened: (opener) => view.explainOpened(opener)
            }

            Label {
                horizontalAlignment: Text.AlignLeft
                objectName: "reportNote"
                visible: view.session.analysis.note !== ""
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: I18n.tr(view.session.analysis.note)
                wrapMode: Text.Wrap
                font.pixelSize: Theme.bodyMedium
                color: Theme.textOnSurfaceVariant
            }

            // The printable report's title, prefilled with the file's name.
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                Layout.maximumWidth: Math.min(column.width, 520)
                spacing: 8
                Label {
                    text: I18n.tr("Report title")
                    font.pixelSize: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                }
                AppTextField {
                    objectName: "reportTitleField"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 320
                    Accessible.name: I18n.tr("Report title")
                    text: view.session.reportTitle.text
                    onTextEdited: view.session.reportTitle.text = text
                }
            }

            Flow {
                id: actions
                readonly property real neededWidth: printButton.implicitWidth
                                                    + (exportButton.visible ? exportButton.implicitWidth + spacing : 0)
                                                    + (workbookButton.visible ? workbookButton.implicitWidth + spacing : 0)
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: Math.min(column.width, neededWidth)
                spacing: 8

                OutlinedButton {
                    id: printButton
                    objectName: "printButton"
                    iconName: "print"
                    text: I18n.tr("Printable report")
                    onClicked: Outputs.printReport(view.session, view)
                }
                OutlinedButton {
                    id: exportButton
                    objectName: "exportButton"
                    visible: view.session.results.tablesView.tables.count > 0
                    iconName: "download"
                    text: I18n.tr("Export CSV")
                    onClicked: Outputs.exportSelectedTable(view.session, view)
                }
                OutlinedButton {
                    id: workbookButton
                    objectName: "workbookButton"
                    visible: view.session.results.tablesView.tables.count > 0
                    iconName: "download"
                    text: I18n.tr("Export XLSX")
                    onClicked: Outputs.exportWorkbook(view.session, view, I18n.tr("Workbook saved."))
                }
            }

            FindingsSection {
                Layout.fillWidth: true
                findings: view.session.results.findingsView
                // A finding's one-click fix chooses its column; the report runs again by itself.
                onFixRequested: (optionId, column) => view.session.input.setOption(optionId, column)
                explain: explain
                onExplainOpened: (opener) => view.explainOpened(opener)
            }

            DataCheckSection {
                id: dataCheckSection
                Layout.fillWidth: true
                check: view.session.results.dataCheck
                onCountToggled: (list, key, counted) => {
                    view.session.input.countValue(list, key, counted)
                    view.session.analysis.run()
                }
                onRowsAsReadRequested: (opener) => rowsAsRead.openFrom(opener)
            }

        }
    }

    // In the narrow layout the results behind the sheet are shaded; a click there closes it.
    Rectangle {
        objectName: "explainShade"
        visible: view.panelShown && view.sheetLayout
        anchors.fill: parent
        color: Theme.withAlpha("#000000", 0.32)
        // Takes every click, so none reaches the results under it.
        MouseArea {
            anchors.fill: parent
            onClicked: explainSheet.closeAll()
        }
    }

    RowsAsReadDialog {
        id: rowsAsRead
        session: view.session
    }

    ExplainSheet {
        id: explainSheet
        explain: explain
        x: view.sheetLayout ? 0 : LayoutMirroring.enabled ? 8 : view.width - width - 8
        y: view.sheetLayout ? view.height - height : 8
        width: view.sheetLayout ? view.width : Math.min(420, Math.max(300, view.width * 0.38))
        height: view.sheetLayout ? Math.round(view.height * 0.72) : view.height - 16
    }
}
