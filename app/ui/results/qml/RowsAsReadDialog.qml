pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// "Rows as read": every row of the file as the report read it, its reading
// first (counted, or left out and why; the amount and month as read), then
// the file's cells with the chosen columns marked in colour and with a check
// in their header. A search narrows the rows; "Export CSV" saves them all
// as the tool's --rows-as-read writes them. Escape closes it, and the focus
// goes back to what opened it.
Dialog {
    id: dialog
    required property Session session
    // What had the focus when the view opened; it gets it back on close.
    property Item opener: null
    readonly property RowsAsReadPanel panel: rowsPanel

    objectName: "rowsAsReadDialog"
    title: I18n.tr("Rows as read")
    Material.elevation: Theme.effects ? 24 : 0
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: parent ? Math.min(1180, parent.width - 32) : 800
    height: parent ? parent.height - 48 : 600
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    padding: 16

    function openFrom(item) {
        opener = item
        open()
    }
    // The rows are read while the view comes in.
    onAboutToShow: rowsPanel.open = true
    onOpened: searchField.forceActiveFocus()
    onClosed: {
        rowsPanel.open = false
        searchField.clear()
        if (opener)
            opener.forceActiveFocus()
        opener = null
    }

    RowsAsReadPanel {
        id: rowsPanel
        session: dialog.session
    }

    // The widths of the reading's columns, then every file column's.
    function columnWidth(column) {
        return [64, 300, 110, 250][column] ?? 150
    }
    function readingText(counted, reason) {
        return counted ? I18n.tr("Counted") : I18n.tr("Left out: {reason}", {reason: I18n.tr(reason)})
    }
    function monthText(month, lastMonth, spread, perMonth) {
        if (month === "" || spread <= 1)
            return month
        return I18n.tr("{first} to {last}, {n} × {amount}", {first: month, last: lastMonth, n: spread, amount: perMonth})
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 10

        Label {
            objectName: "rowsAsReadSummary"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.bodyMedium
            color: rowsPanel.error !== "" ? Theme.error : Theme.textOnSurfaceVariant
            text: rowsPanel.busy ? I18n.tr("Reading the rows…")
                  : rowsPanel.error !== "" ? I18n.tr(rowsPanel.error)
                  : I18n.tr("{counted} of {n} rows counted. The columns the report reads are marked.",
                            {counted: rowsPanel.countedRows, n: rowsPanel.totalRows})
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AppTextField {
                id: searchField
                objectName: "rowsAsReadSearch"
                Layout.fillWidth: true
                Layout.maximumWidth: 420
                placeholderText: I18n.tr("Search rows")
                Accessible.name: I18n.tr("Search rows")
                onTextChanged: rowsPanel.searchRows(text)
                // Down moves into the table.
                Keys.onDownPressed: table.forceActiveFocus()
            }
            Label {
                objectName: "rowsAsReadShown"
                visible: rowsPanel.search !== ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.bodySmall
                color: Theme.textOnSurfaceVariant
                text: rowsPanel.shownRows === 1 ? I18n.tr("1 row matches")
                                                : I18n.tr("{n} rows match", {n: rowsPanel.shownRows})
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0
            // The table lays its columns out left to right in every language
            // (as the file has them), and its header and cells go with it.
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
            // The header scrolls sideways with the table.
            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 48
                clip: true
                Row {
                    x: 2 - table.contentX
                    Repeater {
                        model: rowsPanel.columns
                        delegate: Rectangle {
                            id: headerCell
                            required property int index
                            required property string title
                            required property bool fileColumn
                            required property bool chosen
                            required property string chosenAs
                            objectName: chosen ? "chosenColumnHeader" : "columnHeader"
                            width: dialog.columnWidth(index)
                            height: 48
                            color: chosen ? Theme.primaryContainer : Theme.surfaceContainerHigh
                            Accessible.role: Accessible.ColumnHeader
                            Accessible.name: (fileColumn ? title : I18n.tr(title))
                                             + (chosen ? ", " + I18n.tr("read as {role}", {role: I18n.tr(chosenAs)}) : "")
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 8
                                anchors.rightMargin: 8
                                spacing: 4
                                AppIcon {
                                    visible: headerCell.chosen
                                    glyph: "check"
                                    size: 16
                                    color: Theme.textOnPrimaryContainer
                                }
                                Column {
                                    Layout.fillWidth: true
                                    Label {
                                        width: parent.width
                                        horizontalAlignment: Text.AlignLeft
                                        textFormat: Text.PlainText
                                        text: headerCell.fileColumn ? headerCell.title : I18n.tr(headerCell.title)
                                        // A long translated heading ("Betrag wie gelesen") takes a
                                        // second line where the chosen role's name is not shown.
                                        wrapMode: headerCell.chosen ? Text.NoWrap : Text.Wrap
                                        maximumLineCount: headerCell.chosen ? 1 : 2
                                        elide: Text.ElideRight
                                        font.pixelSize: Theme.bodySmall
                                        font.weight: 700
                                        color: headerCell.chosen ? Theme.textOnPrimaryContainer : Theme.textOnSurface
                                    }
                                    Label {
                                        visible: headerCell.chosen
                                        width: parent.width
                                        horizontalAlignment: Text.AlignLeft
                                        textFormat: Text.PlainText
                                        text: I18n.tr(headerCell.chosenAs)
                                        elide: Text.ElideRight
                                        font.pixelSize: Theme.labelSmall
                                        color: Theme.textOnPrimaryContainer
                                    }
                                }
                            }
                        }
                    }
                }
            }

            // The table's focus shows as a ring around it.
            Rectangle {
                Layout.fillWidth: true
                Layout.fillHeight: true
                color: "transparent"
                border.width: table.activeFocus ? 2 : 0
                border.color: Theme.primary
                TableView {
                    id: table
                    objectName: "rowsAsReadTable"
                    anchors.fill: parent
                    anchors.margins: 2
                    clip: true
                    model: rowsPanel.rows
                    columnWidthProvider: column => dialog.columnWidth(column)
                    rowHeightProvider: () => 36
                    boundsBehavior: Flickable.StopAtBounds
                    activeFocusOnTab: true
                    keyNavigationEnabled: true
                    selectionModel: ItemSelectionModel {}
                    ScrollBar.vertical: ScrollBar {}
                    ScrollBar.horizontal: ScrollBar {}
                    Accessible.role: Accessible.Table
                    Accessible.name: I18n.tr("Rows as read")
                    // Up from the first row goes back to the search.
                    Keys.onUpPressed: (event) => {
                        if (currentRow <= 0)
                            searchField.forceActiveFocus()
                        else
                            event.accepted = false
                    }

                    delegate: Rectangle {
                        id: cell
                        required property int row
                        required property int column
                        required property var display
                        required property bool counted
                        required property bool chosen
                        required property int spread
                        required property string perMonth
                        required property string lastMonth
                        required property bool current
                        objectName: "rowsAsReadCell"
                        implicitHeight: 36
                        color: current && table.activeFocus ? Theme.withAlpha(Theme.primary, 0.18)
                               : chosen ? Theme.withAlpha(Theme.primary, 0.08)
                               : row % 2 === 1 ? Theme.withAlpha(Theme.textOnSurface, 0.03) : "transparent"
                        readonly property string shown: column === 1 ? dialog.readingText(counted, String(display))
                                                        : column === 3 ? dialog.monthText(String(display), lastMonth, spread, perMonth)
                                                        : String(display ?? "")
                        Accessible.role: Accessible.Cell
                        Accessible.name: shown
                        Label {
                            anchors.fill: parent
                            anchors.leftMargin: 8
                            anchors.rightMargin: 8
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: cell.column === 0 || cell.column === 2 ? Text.AlignRight : Text.AlignLeft
                            textFormat: Text.PlainText
                            text: cell.shown
                            elide: Text.ElideRight
                            font.pixelSize: Theme.bodySmall
                            font.weight: cell.column === 1 ? 600 : 400
                            color: cell.column === 1 ? (cell.counted ? Theme.statusPalette.good : Theme.statusPalette.bad)
                                                     : Theme.textOnSurface
                        }
                    }
                }
            }
        }
    }

    // A row of our own, as the update dialog has: "Export CSV", then "Close".
    footer: Pane {
        padding: 16
        topPadding: 0
        background: null
        RowLayout {
            anchors.fill: parent
            spacing: 8
            Item { Layout.fillWidth: true }
            OutlinedButton {
                objectName: "rowsAsReadExport"
                enabled: rowsPanel.totalRows > 0 && !rowsPanel.busy
                iconName: "download"
                text: I18n.tr("Export CSV")
                onClicked: rowsPanel.exportCsv(Outputs, dialog.contentItem)
            }
            OutlinedButton {
                objectName: "rowsAsReadClose"
                text: I18n.tr("Close")
                onClicked: dialog.close()
            }
        }
    }
}
