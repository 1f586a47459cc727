pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// The explanation panel beside the results (a sheet from the bottom in the
// narrow layout): the figures a ratio is made of, the customers behind a
// figure with the sum that equals it, or one customer's MRR by month, its
// movements and its counted file rows. Enter opens the current row, Escape
// or Back goes back one level, and the focus returns to where it came from:
// the row that opened the level, or the figure that opened the panel.
FocusScope {
    id: sheet
    required property ExplainPanel explain
    readonly property string level: explain.level
    // What had the focus when the panel opened; it gets it back on close.
    property Item opener: null

    objectName: "explainPanel"
    visible: explain.depth > 0

    // Called after a figure opened the panel: the focus moves into it.
    function openedFrom(item) {
        if (item)
            opener = item
        focusLevel()
    }
    function focusLevel() {
        const list = level === "figures" ? figureList : level === "customers" ? customerList : rowList
        list.currentIndex = Math.max(0, Math.min(list.count - 1, explain.returnRow))
        list.forceActiveFocus()
    }
    function goBack() {
        explain.back()
        if (explain.depth > 0)
            focusLevel()
        else
            returnFocus()
    }
    function closeAll() {
        explain.close()
        returnFocus()
    }
    function returnFocus() {
        if (opener)
            opener.forceActiveFocus()
        opener = null
    }
    function intervalText(read, spread) {
        if (read === "unknown")
            return I18n.tr("Interval not recognised: counted as monthly")
        if (read === "blank")
            return I18n.tr("No interval: counts in its own month")
        return spread === 1 ? I18n.tr("Interval read: one month")
                            : I18n.tr("Interval read: spread over {n} months", {n: spread})
    }
    readonly property string heading: level === "customer" ? explain.title
                                      : I18n.tr(explain.title) + (explain.month !== "" ? " · " + explain.month : "")
    readonly property string sumLine: {
        if (level !== "customers")
            return ""
        const n = explain.customers.count
        const values = {n: n, sum: explain.sumText, figure: I18n.tr(explain.title), month: explain.month}
        if (n === 0)
            return I18n.tr("No customers make this figure.")
        if (explain.countFigure)
            return n === 1 ? I18n.tr("1 customer = {figure} of {month}", values)
                           : I18n.tr("{n} customers = {figure} of {month}", values)
        return n === 1 ? I18n.tr("1 customer · sum {sum} = {figure} of {month}", values)
                       : I18n.tr("{n} customers · sum {sum} = {figure} of {month}", values)
    }

    // Escape goes back before the window's own Escape shortcut sees it.
    Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape
    Keys.onEscapePressed: goBack()

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
        border.width: 1
        border.color: Theme.outlineVariant
        radius: 12
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            IconToolButton {
                objectName: "explainBack"
                visible: sheet.explain.depth > 1
                iconName: "arrow_back"
                mirrorIcon: I18n.rightToLeft
                label: I18n.tr("Back")
                onClicked: sheet.goBack()
            }
            Label {
                objectName: "explainHeading"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                text: sheet.heading
                elide: Text.ElideRight
                font.pixelSize: Theme.titleMedium
                font.weight: 700
                color: Theme.textOnSurface
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            IconToolButton {
                objectName: "explainClose"
                iconName: "close"
                label: I18n.tr("Close")
                onClicked: sheet.closeAll()
            }
        }

        Label {
            objectName: "explainSum"
            visible: text !== ""
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            text: sheet.level === "customers" ? sheet.sumLine
                  : sheet.level === "figures" ? I18n.tr("Made of these figures; each opens its customers.")
                  : I18n.tr("Customer since {month}", {month: sheet.explain.firstMonth})
            font.pixelSize: Theme.bodyMedium
            color: Theme.textOnSurfaceVariant
        }

        // The figures a ratio or a growth is made of.
        ListView {
            id: figureList
            objectName: "explainFigures"
            visible: sheet.level === "figures"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: sheet.explain.figures
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            Accessible.role: Accessible.List
            Accessible.name: sheet.heading
            Keys.onReturnPressed: { sheet.explain.openFigureRow(currentIndex); sheet.focusLevel() }
            Keys.onEnterPressed: { sheet.explain.openFigureRow(currentIndex); sheet.focusLevel() }
            delegate: ExplainRow {
                required property string label
                required property string month
                required property string value
                required property int index
                objectName: "explainFigure"
                width: figureList.width
                current: ListView.isCurrentItem && figureList.activeFocus
                text: I18n.tr(label) + " · " + month
                trailing: value
                description: I18n.tr("Opens the customers behind this figure")
                onActivated: {
                    figureList.currentIndex = index
                    sheet.explain.openFigureRow(index)
                    sheet.focusLevel()
                }
            }
        }

        // The customers behind the figure, largest part first.
        ListView {
            id: customerList
            objectName: "explainCustomers"
            visible: sheet.level === "customers"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: sheet.explain.customers
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: sheet.heading
            Accessible.description: sheet.sumLine
            Keys.onReturnPressed: { sheet.explain.openCustomerRow(currentIndex); sheet.focusLevel() }
            Keys.onEnterPressed: { sheet.explain.openCustomerRow(currentIndex); sheet.focusLevel() }
            delegate: ExplainRow {
                required property string key
                required property string amount
                required property bool reactivated
                required property int index
                objectName: "explainCustomer"
                width: customerList.width
                current: ListView.isCurrentItem && customerList.activeFocus
                text: key
                tag: reactivated ? I18n.tr("Reactivated") : ""
                trailing: amount
                description: I18n.tr("Opens this customer's months and file rows")
                onActivated: {
                    customerList.currentIndex = index
                    sheet.explain.openCustomerRow(index)
                    sheet.focusLevel()
                }
            }
        }

        // One customer: its MRR by month as bars and a table, then its file rows.
        CustomerMonths {
            visible: sheet.level === "customer"
            Layout.fillWidth: true
            months: sheet.explain.months
            peak: sheet.explain.peakMrr
        }
        Label {
            visible: sheet.level === "customer"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            text: I18n.tr("File rows")
            font.pixelSize: Theme.titleSmall
            font.weight: 700
            color: Theme.textOnSurface
            Accessible.role: Accessible.Heading
        }
        ListView {
            id: rowList
            objectName: "explainRows"
            visible: sheet.level === "customer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: sheet.explain.fileRows
            keyNavigationEnabled: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Accessible.role: Accessible.List
            Accessible.name: I18n.tr("File rows")
            delegate: Rectangle {
                id: fileRow
                required property int row
                required property string amount
                required property string date
                required property string interval
                required property int spread
                required property string perMonth
                required property int index
                readonly property string readText: sheet.intervalText(interval, spread)
                objectName: "explainFileRow"
                width: rowList.width
                height: rowTexts.implicitHeight + 12
                color: ListView.isCurrentItem && rowList.activeFocus ? Theme.secondaryContainer
                       : index % 2 === 1 ? Theme.withAlpha(Theme.textOnSurface, 0.03) : "transparent"
                radius: 6
                Accessible.role: Accessible.ListItem
                Accessible.name: I18n.tr("Row {row}", {row: row}) + ", " + date + ", " + amount + ". " + readText
                Column {
                    id: rowTexts
                    x: 8
                    y: 6
                    width: parent.width - 16
                    RowLayout {
                        width: parent.width
                        Text {
                            Layout.fillWidth: true
                            textFormat: Text.PlainText
                            text: I18n.tr("Row {row}", {row: fileRow.row}) + " · " + fileRow.date
                            font.pixelSize: Theme.bodySmall
                            font.weight: 600
                            color: fileRow.ListView.isCurrentItem && rowList.activeFocus ? Theme.textOnSecondaryContainer
                                                                                          : Theme.textOnSurface
                            horizontalAlignment: Text.AlignLeft
                        }
                        Text {
                            textFormat: Text.PlainText
                            text: fileRow.amount
                            font.pixelSize: Theme.bodySmall
                            font.weight: 600
                            color: fileRow.ListView.isCurrentItem && rowList.activeFocus ? Theme.textOnSecondaryContainer
                                                                                          : Theme.textOnSurface
                        }
                    }
                    Text {
                        width: parent.width
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        text: fileRow.readText + (fileRow.spread > 1
                              ? " · " + I18n.tr("{amount} a month", {amount: fileRow.perMonth}) : "")
                        font.pixelSize: Theme.bodySmall
                        color: fileRow.ListView.isCurrentItem && rowList.activeFocus ? Theme.textOnSecondaryContainer
                                                                                      : Theme.textOnSurfaceVariant
                        horizontalAlignment: Text.AlignLeft
                    }
                }
            }
        }
    }
}
