import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// The result tables: the table choice, the row search (a fresh field per
// table) and the shown table's matching rows up to the tables view's limit,
// with a notice past that.
ColumnLayout {
    id: section
    required property TablesView tables
    // Where a table cell's figure opens its customers.
    property ExplainPanel explain: null
    signal explainOpened(Item opener)
    readonly property int tableCount: tables.tables.count
    readonly property int shownIndex: tables.shownTableIndex
    readonly property string searchKey: "search-" + tables.selectedTableIndex

    // Choosing another table gives a fresh, empty search field.
    onSearchKeyChanged: {
        search.active = false
        search.active = true
    }

    objectName: "tableSection"
    visible: tableCount > 0
    spacing: 8

    Label {
        horizontalAlignment: Text.AlignLeft
        objectName: "tableTitle"
        visible: section.tableCount === 1
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: I18n.tr(section.tables.shownTableTitle)
        font.pixelSize: Theme.titleMedium
        font.weight: 700
        color: Theme.textOnSurface
        Accessible.role: Accessible.Heading
    }

    AppComboBox {
        id: choice
        objectName: "tableChoice"
        visible: section.tableCount > 1
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        model: section.tables.tables
        textRole: "title"
        valueRole: "rowCount"
        // The title of each entry is in the source language; its row count follows it.
        shownText: (text, index) => I18n.tr(text) + " (" + choice.valueAt(index) + ")"
        currentIndex: section.shownIndex
        Accessible.name: I18n.tr("Table")
        onActivated: (index) => {
            section.tables.selectTable(index)
            currentIndex = Qt.binding(() => section.shownIndex)
        }
    }

    // Qt 6.4's lint counts ids used inside an inline component as unqualified;
    // a bound component would settle that, but Qt 6.4's Loader cannot load one.
    // qmllint disable unqualified
    Loader {
        id: search
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        sourceComponent: AppTextField {
            id: searchField
            objectName: section.searchKey
            leftPadding: searchField.LayoutMirroring.enabled ? 14 : 42
            rightPadding: searchField.LayoutMirroring.enabled ? 42 : 14
            placeholderText: I18n.tr("Search rows")
            Accessible.name: I18n.tr("Search rows")
            Component.onCompleted: text = section.tables.rowSearch
            onTextEdited: section.tables.searchRows(text)
            AppIcon {
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                glyph: "search"
                size: 20
                color: Theme.textOnSurfaceVariant
            }
        }
    }
    // qmllint enable unqualified

    ResultGrid {
        Layout.fillWidth: true
        columns: section.tables.shownTableColumns
        columnValues: section.tables.shownTableColumnValues
        formulas: section.tables.shownTableFormulas
        rows: section.tables.rows
        shownTable: section.tables.shownTable
        explain: section.explain
        tableIndex: section.shownIndex
        onExplainOpened: (opener) => section.explainOpened(opener)
    }

    // What a cohort is and what its columns measure.
    Label {
        horizontalAlignment: Text.AlignLeft
        objectName: "cohortCaption"
        visible: section.tables.shownTable.heatMap
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: I18n.tr("Each row counts the customers who first paid in that month. M1 is the share of them still paying one month later, M2 two months later, and so on.")
        font.pixelSize: Theme.bodySmall
        color: Theme.textOnSurfaceVariant
    }

    HeatLegend {
        shownTable: section.tables.shownTable
        visible: shownTable.heatMap
        Layout.fillWidth: true
    }

    Label {
        horizontalAlignment: Text.AlignLeft
        objectName: "rowsNotice"
        visible: section.tables.rowTotal > section.tables.rowLimit
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: I18n.tr("Showing {shown} of {total} rows. Export the CSV for all of them.",
                      {shown: section.tables.rowLimit, total: section.tables.rowTotal})
        font.pixelSize: Theme.bodySmall
        color: Theme.textOnSurfaceVariant
    }
}
