pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tallyrise.App
import Tallyrise.Theme

// One result table in a horizontally scrolling area: the translated, bold
// header row, where a column with a formula shows it as a tooltip, and the
// given rows. Each column is as wide as its widest text,
// at most 280 pixels; longer cells wrap to two lines and end in an ellipsis.
// Number columns are aligned to the end; the cohort table's shares are tinted
// by their heat level. A click on a header orders the rows by that column
// (again: the other way round), in C++; Tab reaches each header, Space sorts.
//
// Like a spreadsheet: a click selects a row, Shift+click or Shift+Up/Down
// extends the selection, Up/Down move it, Escape clears it, and Ctrl+C copies
// the selected rows as tab-separated text; with no selection Ctrl+C copies
// the whole table as listed (every matching row) under its header row.
//
// A table wider than the view scrolls sideways by the scroll bar, a
// touchpad's sideways swipe, or Shift with the wheel (the wheel alone keeps
// scrolling the page), and its first column (Month, Cohort) stays in view
// while the others pass under it.
Flickable {
    id: grid
    // The column names in the source language, and each one's placeholder
    // values ({n} of "M{n}"), to translate them.
    required property var columns
    property var columnValues: []
    // The tables view's rows (RowRecord).
    required property ViewList rows
    property ShownTable shownTable: null
    // Each column's formula in the source language, or "".
    property var formulas: []
    // Where a cell's figure opens its customers: a click on such a cell, or
    // Enter on the selected row's current cell (Left and Right choose it).
    property ExplainPanel explain: null
    property int tableIndex: -1
    property int currentColumn: 1
    // The cells of the row at the selection's moving end.
    property var endCells: []
    signal explainOpened(Item opener)
    function cellOpens(cells, column) {
        return explain !== null && explain.cellOpens(tableIndex, cells[0] ?? "", column)
    }
    function openCell(cells, column) {
        if (explain !== null && explain.openCell(tableIndex, cells[0] ?? "", column))
            explainOpened(grid)
    }

    readonly property int cellPadding: 12
    readonly property int maxCellWidth: 280
    // Room for the order mark beside a header.
    readonly property int sortMarkWidth: 14
    readonly property var headers: columns.map((column, at) => I18n.tr(column, columnValues[at] ?? {}))
    readonly property var numbers: shownTable ? shownTable.numberColumns : []
    readonly property bool heatMap: shownTable ? shownTable.heatMap : false
    property var widths: []
    readonly property real tableWidth: widths.reduce((sum, width) => sum + width, 0)
    readonly property real firstWidth: widths[0] ?? 0
    // Where the first column's copy is drawn, in the table's coordinates:
    // at the view's starting edge, or where the column itself is.
    readonly property real firstX: LayoutMirroring.enabled ? tableWidth - firstWidth : 0
    readonly property real pinnedX: LayoutMirroring.enabled
                                    ? Math.min(firstX, contentX - tableX + width - firstWidth)
                                    : Math.max(firstX, contentX - tableX)
    readonly property bool pinned: tableWidth > width && Math.abs(pinnedX - firstX) >= 1

    function headerText(index) {
        const text = headers[index] ?? ""
        if (!shownTable || shownTable.sortColumn !== index)
            return text
        const mark = shownTable.descending ? "▼" : "▲"
        return (numbers[index] ?? false) ? mark + " " + text : text + " " + mark
    }

    function measure() {
        widths = ColumnWidths.measure(rows, headers, headerMetrics.font, cellMetrics.font, cellPadding, maxCellWidth,
                                      sortMarkWidth)
    }
    onHeadersChanged: measure()
    Component.onCompleted: measure()
    Connections {
        target: grid.rows
        function onModelReset() {
            grid.clearSelection()
            grid.measure()
        }
    }

    // The selected rows, as positions in `rows` (anchor and moving end), or -1.
    property int selectionAnchor: -1
    property int selectionEnd: -1
    readonly property int selectionFirst: Math.min(selectionAnchor, selectionEnd)
    readonly property int selectionLast: Math.max(selectionAnchor, selectionEnd)

    function select(position, extend) {
        const clamped = Math.max(0, Math.min(rows.count - 1, position))
        if (!extend || selectionAnchor < 0)
            selectionAnchor = clamped
        selectionEnd = clamped
    }
    function copy() {
        if (shownTable)
            shownTable.copyRows(selectionAnchor < 0 ? -1 : selectionFirst, selectionLast)
    }

    function clearSelection() {
        selectionAnchor = -1
        selectionEnd = -1
    }

    objectName: "resultGrid"
    implicitHeight: table.implicitHeight + (tableWidth > width ? 12 : 0)
    contentWidth: Math.max(width, tableWidth)
    contentHeight: table.implicitHeight
    flickableDirection: Flickable.HorizontalFlick
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    activeFocusOnTab: true
    Accessible.role: Accessible.Table
    Accessible.name: I18n.tr("Table")
    // A table that fits gets no bar at all: one shown on hover would cover
    // its last row.
    ScrollBar.horizontal: ScrollBar { policy: grid.tableWidth > grid.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

    // Shift turns the wheel sideways, as spreadsheets do; a sideways swipe
    // needs nothing, the Flickable takes it.
    WheelHandler {
        objectName: "sidewaysWheel"
        enabled: grid.tableWidth > grid.width
        acceptedModifiers: Qt.ShiftModifier
        target: null
        onWheel: (event) => {
            // Some systems already turn Shift+wheel into a sideways delta.
            const delta = event.angleDelta.x !== 0 ? event.angleDelta.x : event.angleDelta.y
            const step = delta / 120 * 60
            grid.contentX = Math.max(0, Math.min(grid.contentWidth - grid.width, grid.contentX - step))
        }
    }

    // Escape clears the selection before the window's own Escape shortcut.
    Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape && grid.selectionAnchor >= 0
    Keys.onPressed: (event) => {
        if (event.matches(StandardKey.Copy))
            grid.copy()
        else if (event.key === Qt.Key_Escape && grid.selectionAnchor >= 0)
            grid.clearSelection()
        else if (event.key === Qt.Key_Down && grid.rows.count > 0)
            grid.select(grid.selectionEnd + 1, event.modifiers & Qt.ShiftModifier)
        else if (event.key === Qt.Key_Up && grid.rows.count > 0)
            grid.select(grid.selectionEnd < 0 ? 0 : grid.selectionEnd - 1, event.modifiers & Qt.ShiftModifier)
        else if ((event.key === Qt.Key_Left || event.key === Qt.Key_Right) && grid.explain !== null
                 && grid.selectionEnd >= 0)
            grid.currentColumn = Math.max(0, Math.min(grid.columns.length - 1, grid.currentColumn
                                          + ((event.key === Qt.Key_Right) !== LayoutMirroring.enabled ? 1 : -1)))
        else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && grid.selectionEnd >= 0
                 && grid.explain !== null)
            grid.openCell(grid.endCells, grid.currentColumn)
        else
            return
        event.accepted = true
    }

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
        border.width: grid.activeFocus ? 2 : 1
        border.color: grid.activeFocus ? Theme.primary : Theme.withAlpha(Theme.outlineVariant, 0.6)
    }

    Column {
        id: table
        x: grid.tableX
        width: grid.tableWidth

        Row {
            id: headerRow
            objectName: "tableHeader"
            Repeater {
                model: grid.headers
                delegate: AbstractButton {
                    id: header
                    required property var modelData
                    required property int index
                    readonly property bool sorted: grid.shownTable !== null && grid.shownTable.sortColumn === index
                    readonly property bool number: grid.numbers[index] ?? false
                    readonly property string formula: grid.formulas[index] ? I18n.tr(grid.formulas[index]) : ""
                    objectName: "headerCell"
                    text: modelData
                    width: grid.widths[index] ?? 0
                    implicitHeight: implicitContentHeight
                    focusPolicy: Qt.StrongFocus
                    Accessible.role: Accessible.ColumnHeader
                    Accessible.name: modelData + (sorted ? ", " + (grid.shownTable.descending ? I18n.tr("sorted descending")
                                                                                               : I18n.tr("sorted ascending")) : "")
                    Accessible.description: formula
                    ToolTip.visible: formula !== "" && pointer.hovered
                    ToolTip.text: formula
                    ToolTip.delay: 400
                    HoverHandler {
                        id: pointer
                        enabled: header.formula !== ""
                    }
                    onClicked: if (grid.shownTable) grid.shownTable.sortBy(index)
                    background: Rectangle {
                        color: header.hovered ? Theme.withAlpha(Theme.textOnSurface, 0.05) : "transparent"
                        radius: 8
                        border.width: header.visualFocus ? 2 : 0
                        border.color: Theme.primary
                    }
                    contentItem: Label {
                        padding: grid.cellPadding
                        textFormat: Text.PlainText
                        text: grid.headerText(header.index)
                        font.pixelSize: Theme.bodySmall
                        font.weight: 700
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        horizontalAlignment: header.number ? Text.AlignRight : Text.AlignLeft
                        color: Theme.textOnSurface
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
                required property var heat
                readonly property bool selected: grid.selectionAnchor >= 0 && index >= grid.selectionFirst
                                                 && index <= grid.selectionLast
                readonly property bool selectionEnd: index === grid.selectionEnd
                onSelectionEndChanged: if (selectionEnd) grid.endCells = cells
                objectName: "tableRow"
                width: grid.tableWidth
                height: cellRow.implicitHeight
                color: selected ? Theme.secondaryContainer
                                : index % 2 === 1 ? Theme.withAlpha(Theme.textOnSurface, 0.03) : "transparent"
                Accessible.role: Accessible.Row
                Accessible.selected: selected
                MouseArea {
                    anchors.fill: parent
                    onClicked: (mouse) => {
                        grid.select(rowItem.index, mouse.modifiers & Qt.ShiftModifier)
                        grid.forceActiveFocus()
                    }
                }
                Row {
                    id: cellRow
                    Repeater {
                        model: rowItem.cells
                        delegate: Label {
                            id: cell
                            required property var modelData
                            required property int index
                            readonly property int heat: rowItem.heat[index] ?? -1
                            // A row being taken down by a new order has no cells left to open.
                            readonly property bool opens: !!rowItem && grid.cellOpens(rowItem.cells, index)
                            readonly property bool current: !!rowItem && grid.activeFocus && rowItem.index === grid.selectionEnd
                                                            && index === grid.currentColumn
                            objectName: heat >= 0 ? "heatCell" : "tableCell"
                            width: grid.widths[index] ?? 0
                            leftPadding: grid.cellPadding
                            rightPadding: grid.cellPadding
                            topPadding: 8
                            bottomPadding: 8
                            textFormat: Text.PlainText
                            text: modelData
                            font.pixelSize: Theme.bodySmall
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            horizontalAlignment: (grid.numbers[index] ?? false) ? Text.AlignRight : Text.AlignLeft
                            color: rowItem.selected && heat < 0 ? Theme.textOnSecondaryContainer : Theme.textOnSurface
                            background: Rectangle {
                                visible: cell.heat >= 0 || cell.current
                                color: cell.heat >= 0 ? Theme.heatPalette.level(cell.heat) : "transparent"
                                border.width: cell.current ? 2 : 1
                                border.color: cell.current ? Theme.primary : Theme.surface
                            }
                            Accessible.role: Accessible.Cell
                            Accessible.description: opens ? I18n.tr("Opens the customers behind this figure") : ""
                            MouseArea {
                                objectName: "openingCell"
                                enabled: cell.opens
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: (mouse) => {
                                    grid.select(rowItem.index, false)
                                    grid.currentColumn = cell.index
                                    grid.forceActiveFocus()
                                    grid.openCell(rowItem.cells, cell.index)
                                }
                            }
                        }
                    }
                }
                // The first cell again, over the cells scrolled under it.
                Label {
                    objectName: "pinnedCell"
                    visible: grid.pinned
                    x: grid.pinnedX
                    z: 1
                    width: grid.firstWidth
                    height: rowItem.height
                    leftPadding: grid.cellPadding
                    rightPadding: grid.cellPadding
                    topPadding: 8
                    bottomPadding: 8
                    textFormat: Text.PlainText
                    text: rowItem.cells[0] ?? ""
                    font.pixelSize: Theme.bodySmall
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: rowItem.selected ? Theme.textOnSecondaryContainer : Theme.textOnSurface
                    background: PinnedEdge { tint: rowItem.color }
                    Accessible.ignored: true
                }
            }
        }
    }

    // The first header again, sorting its own column.
    AbstractButton {
        id: pinnedHeader
        objectName: "pinnedHeader"
        visible: grid.pinned
        x: grid.tableX + grid.pinnedX
        z: 1
        width: grid.firstWidth
        height: headerRow.height
        focusPolicy: Qt.NoFocus
        Accessible.ignored: true
        onClicked: if (grid.shownTable) grid.shownTable.sortBy(0)
        background: PinnedEdge { tint: pinnedHeader.hovered ? Theme.withAlpha(Theme.textOnSurface, 0.05) : "transparent" }
        contentItem: Label {
            padding: grid.cellPadding
            textFormat: Text.PlainText
            text: grid.headerText(0)
            font.pixelSize: Theme.bodySmall
            font.weight: 700
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            horizontalAlignment: (grid.numbers[0] ?? false) ? Text.AlignRight : Text.AlignLeft
            color: Theme.textOnSurface
        }
    }

    // An opaque cell with the row's tint and a line where the scrolled cells
    // pass under it.
    component PinnedEdge: Rectangle {
        property color tint: "transparent"
        color: Theme.surface
        Rectangle {
            anchors.fill: parent
            color: parent.tint
        }
        Rectangle {
            x: LayoutMirroring.enabled ? 0 : parent.width - width
            width: 1
            height: parent.height
            color: Theme.outlineVariant
        }
    }
}
