import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App

// The result tables: the table choice, the row search (a fresh field per
// table) and the shown table's first `limit` matching rows, with a notice
// past that.
ColumnLayout {
    id: section
    required property AppController controller
    required property var tables
    required property int shownIndex
    required property var rows
    required property int total
    required property int limit
    readonly property var shownTable: shownIndex >= 0 && shownIndex < tables.length ? tables[shownIndex] : null
    readonly property string searchKey: "search-" + controller.selectedTableIndex

    // Choosing another table gives a fresh, empty search field.
    onSearchKeyChanged: {
        search.active = false
        search.active = true
    }

    objectName: "tableSection"
    visible: tables.length > 0
    spacing: 8

    Label {
        horizontalAlignment: Text.AlignLeft
        objectName: "tableTitle"
        visible: section.tables.length === 1
        Layout.fillWidth: true
        text: section.shownTable ? I18n.tr(section.shownTable.title) : ""
        font.pixelSize: Theme.titleMedium
        font.weight: 700
        color: Theme.textOnSurface
        Accessible.role: Accessible.Heading
    }

    AppComboBox {
        id: choice
        objectName: "tableChoice"
        visible: section.tables.length > 1
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        model: section.tables.map(table => I18n.tr(table.title) + " (" + table.rowCount + ")")
        currentIndex: section.shownIndex
        Accessible.name: I18n.tr("Table")
        onActivated: (index) => {
            section.controller.chooseTable(index)
            currentIndex = Qt.binding(() => section.shownIndex)
        }
    }

    Loader {
        id: search
        Layout.fillWidth: true
        Layout.maximumWidth: 420
        sourceComponent: AppTextField {
            objectName: section.searchKey
            leftPadding: mirrored ? 14 : 42
            rightPadding: mirrored ? 42 : 14
            placeholderText: I18n.tr("Search rows")
            Accessible.name: I18n.tr("Search rows")
            Component.onCompleted: text = section.controller.rowSearch
            onTextEdited: section.controller.searchRows(text)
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

    ResultGrid {
        Layout.fillWidth: true
        columns: section.shownTable ? section.shownTable.columns : []
        rows: section.rows
        shownTable: section.controller.shownTable
    }

    HeatLegend {
        shownTable: section.controller.shownTable
        visible: shownTable.heatMap
        Layout.fillWidth: true
    }

    Label {
        horizontalAlignment: Text.AlignLeft
        objectName: "rowsNotice"
        visible: section.total > section.limit
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: "Showing " + section.limit + " of " + section.total + " rows. Export the CSV for all of them."
        font.pixelSize: Theme.bodySmall
        color: Theme.textOnSurfaceVariant
    }
}
