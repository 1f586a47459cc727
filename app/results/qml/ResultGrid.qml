import QtQuick
import QtQuick.Controls
import Tallyrise.App
import Tallyrise.Theme

// One result table in a horizontally scrolling area: the translated, bold
// header row, where a column with a formula shows it as a tooltip, and the
// given rows. Each column is as wide as its widest text,
// at most 280 pixels; longer cells wrap to two lines and end in an ellipsis.
Flickable {
    id: grid
    required property var columns
    // The controller's rows: role cells.
    required property RecordListModel rows
    // Each column's formula in the source language, or "".
    property var formulas: []

    readonly property int cellPadding: 12
    readonly property int maxCellWidth: 280
    readonly property var headers: columns.map(column => I18n.tr(column))
    property var widths: []
    readonly property real tableWidth: widths.reduce((sum, width) => sum + width, 0)

    function measure() {
        widths = ColumnWidths.measure(rows, headers, headerMetrics.font, cellMetrics.font, cellPadding, maxCellWidth)
    }
    onHeadersChanged: measure()
    Component.onCompleted: measure()
    Connections {
        target: grid.rows
        function onModelReset() { grid.measure() }
    }

    objectName: "resultGrid"
    implicitHeight: table.implicitHeight + (tableWidth > width ? 12 : 0)
    contentWidth: Math.max(width, tableWidth)
    contentHeight: table.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    ScrollBar.horizontal: ScrollBar { policy: grid.tableWidth > grid.width ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

    FontMetrics {
        id: headerMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySmall
        font.weight: 700
    }
    FontMetrics {
        id: cellMetrics
        font.family: Theme.fontFamily
        font.pixelSize: Theme.bodySmall
    }

    // In a right-to-left layout the table starts at the right edge, and a
    // table wider than the view is first shown from there.
    readonly property real tableX: LayoutMirroring.enabled ? contentWidth - tableWidth : 0
    function showStart() { contentX = LayoutMirroring.enabled ? Math.max(0, contentWidth - width) : 0 }
    onContentWidthChanged: showStart()
    onWidthChanged: showStart()

    Rectangle {
        id: frame
        x: grid.tableX
        width: grid.tableWidth
        height: table.implicitHeight
        radius: 8
        color: Theme.surface
        border.width: 1
        border.color: Theme.withAlpha(Theme.outlineVariant, 0.6)
    }

    Column {
        id: table
        x: grid.tableX
        width: grid.tableWidth
        Accessible.role: Accessible.Table

        Row {
            objectName: "tableHeader"
            Repeater {
                model: grid.headers
                delegate: Label {
                    id: header
                    required property var modelData
                    required property int index
                    readonly property string formula: grid.formulas[index] ? I18n.tr(grid.formulas[index]) : ""
                    objectName: "headerCell"
                    width: grid.widths[index] ?? 0
                    padding: grid.cellPadding
                    text: modelData
                    font.pixelSize: Theme.bodySmall
                    font.weight: 700
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    horizontalAlignment: Text.AlignLeft
                    color: Theme.textOnSurface
                    Accessible.role: Accessible.ColumnHeader
                    Accessible.description: formula
                    ToolTip.visible: formula !== "" && pointer.hovered
                    ToolTip.text: formula
                    ToolTip.delay: 400
                    HoverHandler {
                        id: pointer
                        enabled: header.formula !== ""
                    }
                }
            }
        }
        Rectangle {
            width: grid.tableWidth
            height: 1
            color: Theme.outlineVariant
        }
        ChunkedColumn {
            width: grid.tableWidth
            model: grid.rows
            delegate: Rectangle {
                id: rowItem
                required property int index
                required property var cells
                objectName: "tableRow"
                width: grid.tableWidth
                height: cellRow.implicitHeight
                color: index % 2 === 1 ? Theme.withAlpha(Theme.textOnSurface, 0.03) : "transparent"
                Accessible.role: Accessible.Row
                Row {
                    id: cellRow
                    Repeater {
                        model: rowItem.cells
                        delegate: Label {
                            required property var modelData
                            required property int index
                            width: grid.widths[index] ?? 0
                            leftPadding: grid.cellPadding
                            rightPadding: grid.cellPadding
                            topPadding: 8
                            bottomPadding: 8
                            text: modelData
                            font.pixelSize: Theme.bodySmall
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            horizontalAlignment: Text.AlignLeft
                            color: Theme.textOnSurface
                            Accessible.role: Accessible.Cell
                        }
                    }
                }
            }
        }
    }
}
