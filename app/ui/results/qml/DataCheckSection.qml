pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// The data check after the findings: a heading button with the rows read and
// counted that folds and unfolds the rest, then each reason rows were left
// out with its count and first rows, the statuses and row types that left
// rows out (each with a check box that counts it anyway), then the notes and
// the choice to count one-off sales. Folded to its heading when no row was
// left out; unfolded again for each new report that has some. A check box
// only asks: the owner counts the value and runs again.
ColumnLayout {
    id: section
    required property DataCheckModel check

    // list: "status", "type" or "oneOff"; key: the value's folded text.
    signal countToggled(string list, string key, bool counted)
    // "Rows as read" was pressed: the owner opens the view, the focus to go back to `opener`.
    signal rowsAsReadRequested(Item opener)
    property bool expanded: check.opensByItself
    readonly property string summary: I18n.tr("Rows read: {read}. Counted as payments: {used}.",
                                              {read: check.rowsRead, used: check.rowsUsed})

    // Moves keyboard focus to the heading, for the summary line that opens it.
    function focusHeading() { toggle.forceActiveFocus() }

    objectName: "dataCheckSection"
    visible: check.available
    spacing: 8

    Connections {
        target: section.check
        function onCheckChanged() { section.expanded = section.check.opensByItself }
    }

    AbstractButton {
        id: toggle
        objectName: "dataCheckToggle"
        Layout.fillWidth: true
        // The padding lies outside the column, so the heading lines up with the others.
        Layout.leftMargin: -padding
        Layout.rightMargin: -padding
        implicitHeight: Math.max(Theme.minControlSize, implicitContentHeight + topPadding + bottomPadding)
        padding: 6
        focusPolicy: Qt.StrongFocus
        onClicked: section.expanded = !section.expanded
        Accessible.role: Accessible.Button
        Accessible.name: I18n.tr("Data check")
        Accessible.description: section.summary
        Accessible.checkable: true
        Accessible.checked: section.expanded

        background: Rectangle {
            radius: Theme.controlRadius
            color: toggle.down ? Theme.withAlpha(Theme.textOnSurface, 0.10)
                               : toggle.hovered ? Theme.withAlpha(Theme.textOnSurface, 0.05) : "transparent"
        }
        FocusRing { owner: toggle; gap: 0 }

        contentItem: RowLayout {
            spacing: 8
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: I18n.tr("Data check")
                    font.pixelSize: Theme.titleMedium
                    font.weight: 700
                    color: Theme.textOnSurface
                    Accessible.role: Accessible.Heading
                }
                Label {
                    objectName: "dataCheckSummary"
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: section.summary
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.bodyMedium
                    color: Theme.textOnSurfaceVariant
                }
            }
            AppIcon {
                glyph: "expand_more"
                color: Theme.textOnSurfaceVariant
                rotation: section.expanded ? 180 : 0
            }
        }
    }

    // Every row of the file with how it was read, to check the reasons above row by row.
    OutlinedButton {
        id: rowsButton
        objectName: "rowsAsReadButton"
        iconName: "search"
        text: I18n.tr("Rows as read")
        Accessible.description: I18n.tr("Every row of the file, counted or left out and why")
        onClicked: section.rowsAsReadRequested(rowsButton)
    }

    Repeater {
        model: section.expanded ? section.check : null
        delegate: AppCard {
            id: reason
            required property string label
            required property int count
            required property var exampleRows
            required property var exampleTexts
            required property int more
            objectName: "leftOutReason"
            Layout.fillWidth: true
            padding: 12
            Accessible.role: Accessible.StaticText
            Accessible.name: I18n.tr(label) + ": " + count

            ColumnLayout {
                width: parent.width
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        textFormat: Text.PlainText
                        text: I18n.tr(reason.label)
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.bodyMedium
                        font.weight: 600
                        color: Theme.textOnSurface
                    }
                    Label {
                        objectName: "leftOutCount"
                        textFormat: Text.PlainText
                        text: reason.count
                        font.pixelSize: Theme.bodyMedium
                        font.weight: 700
                        color: Theme.textOnSurface
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 6
                    Repeater {
                        model: reason.exampleRows.length
                        delegate: Rectangle {
                            id: example
                            required property int index
                            readonly property int row: reason.exampleRows[index]
                            readonly property string cell: reason.exampleTexts[index]
                            implicitWidth: Math.min(exampleText.implicitWidth + 16, parent ? parent.width : 0)
                            implicitHeight: exampleText.implicitHeight + 8
                            radius: 6
                            color: Theme.withAlpha(Theme.textOnSurface, 0.06)
                            Label {
                                id: exampleText
                                objectName: "leftOutExample"
                                x: 8
                                y: 4
                                width: example.width - 16
                                textFormat: Text.PlainText
                                text: example.cell === "" ? I18n.tr("Row {row}", {row: example.row})
                                                          : I18n.tr("Row {row}: “{text}”", {row: example.row, text: example.cell})
                                elide: Text.ElideRight
                                horizontalAlignment: Text.AlignLeft
                                font.pixelSize: Theme.bodySmall
                                color: Theme.textOnSurface
                            }
                        }
                    }
                    Label {
                        visible: reason.more > 0
                        topPadding: 4
                        textFormat: Text.PlainText
                        text: I18n.tr("and {n} more", {n: reason.more})
                        font.pixelSize: Theme.bodySmall
                        color: Theme.textOnSurfaceVariant
                    }
                }
            }
        }
    }

    ValueListCard {
        objectName: "statusValueList"
        visible: section.expanded && section.check.statusValues.count > 0
        Layout.fillWidth: true
        title: "Statuses"
        values: section.check.statusValues
        otherRows: section.check.otherStatusRows
        otherAmount: section.check.otherStatusAmount
        onCountToggled: (key, counted) => section.countToggled("status", key, counted)
    }
    ValueListCard {
        objectName: "typeValueList"
        visible: section.expanded && section.check.typeValues.count > 0
        Layout.fillWidth: true
        title: "Row types"
        values: section.check.typeValues
        otherRows: section.check.otherTypeRows
        otherAmount: section.check.otherTypeAmount
        onCountToggled: (key, counted) => section.countToggled("type", key, counted)
    }

    // The notes that ask for a second look, each only when it applies.
    Repeater {
        model: {
            if (!section.expanded)
                return []
            const c = section.check
            const notes = []
            if (c.blankCustomer > 0)
                notes.push(I18n.tr("Counted rows without a customer: {n}. They count together as one customer without a name.",
                                   {n: c.blankCustomer}))
            if (c.customerFallbackRows > 0)
                notes.push(I18n.tr("Counted rows whose customer was blank, named by {column}: {n}.",
                                   {column: c.customerFallbackHeader, n: c.customerFallbackRows}))
            if (c.skippedLines > 0)
                notes.push(I18n.tr("Lines above the header row left out: {n}.", {n: c.skippedLines}))
            notes.push(I18n.tr("Data ends on {date}.", {date: c.lastDate})
                       + (c.partialMonth !== "" ? " " + I18n.tr("{month} is not complete.", {month: c.partialMonth}) : ""))
            if (c.currencies !== "")
                notes.push(I18n.tr("Amounts in more than one currency were added as they stand. Rows per currency: {list}.",
                                   {list: c.currencies}))
            if (c.currencyShares !== "")
                notes.push(I18n.tr("Share of the counted amount by currency: {list}.", {list: c.currencyShares}))
            if (c.farDateRows > 0)
                notes.push(I18n.tr("Rows dated far after the rest, probably mistyped: {n} (file rows {rows}: {dates}). Choose “Before dates far after the rest” in Report through to leave them out.",
                                   {n: c.farDateRows, rows: c.farDateFileRows, dates: c.farDates}))
            if (c.statusWarnings !== "")
                notes.push(c.statusRowsLeftOut
                           ? I18n.tr("Rows whose status says the payment did not go through were left out. Rows per status: {list}.",
                                     {list: c.statusWarnings})
                           : I18n.tr("Rows whose status says the payment may not have gone through were counted. Rows per status: {list}. Choose the Status column to leave them out.",
                                     {list: c.statusWarnings}))
            if (c.unknownIntervalRows > 0)
                notes.push(I18n.tr("Intervals that name no known period were counted as monthly. Rows per interval, with the first file rows: {list}.",
                                   {list: c.unknownIntervals})
                           + (c.otherIntervalRows > 0
                              ? " " + I18n.tr("Rows of other such intervals: {n}.", {n: c.otherIntervalRows}) : ""))
            // An order the other dates or the user decided needs no word.
            const date = {text: c.dateExample, row: c.dateExampleRow, date: c.dateExampleRead}
            if (c.dateOrderSource === "guess")
                notes.push(I18n.tr("Dates such as “{text}” (row {row}) could put the day or the month first and nothing in the file tells which: they were read day first, as {date}. Choose “Month first” in Date order if they are month first.",
                                   date))
            else if (c.dateOrderSource === "layout")
                notes.push(c.datesMonthFirst
                           ? I18n.tr("Dates such as “{text}” (row {row}) could put the day or the month first: they were read month first, as {date}, as the recognised export writes them.",
                                     date)
                           : I18n.tr("Dates such as “{text}” (row {row}) could put the day or the month first: they were read day first, as {date}, as the recognised export writes them.",
                                     date))
            if (c.testModeRows > 0)
                notes.push(I18n.tr("Test payments left out, which moved no money. Rows: {n}, amount {amount}.",
                                   {n: c.testModeRows, amount: c.testModeAmount}))
            if (c.oneOffRows > 0)
                notes.push(c.oneOffCounted
                           ? I18n.tr("One-off revenue counted as recurring by choice. Rows: {n}, amount {amount}.",
                                     {n: c.oneOffRows, amount: c.oneOffAmount})
                           : I18n.tr("One-off revenue, left out of MRR. Rows: {n}, amount {amount}.",
                                     {n: c.oneOffRows, amount: c.oneOffAmount}))
            if (c.recurringUnused !== "")
                notes.push(I18n.tr("The {column} column is blank on every row: the file does not fill it, so no row was taken for a one-off sale.",
                                   {column: c.recurringUnused}))
            if (c.partlyRefundedRows > 0)
                notes.push(I18n.tr("Counted in full though refunded in part, as refunds do not change MRR. Rows: {n}, amount {amount}.",
                                   {n: c.partlyRefundedRows, amount: c.partlyRefundedAmount})
                           + (c.refundedAmount !== "" ? " " + I18n.tr("Refunded: {amount}.", {amount: c.refundedAmount}) : ""))
            if (c.blankStatusRows > 0)
                notes.push(I18n.tr("Counted rows with a blank status: {n}.", {n: c.blankStatusRows}))
            return notes
        }
        delegate: Label {
            required property string modelData
            objectName: "dataCheckNote"
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: modelData
            wrapMode: Text.Wrap
            font.pixelSize: Theme.bodyMedium
            color: Theme.textOnSurface
        }
    }

    CheckBox {
        id: oneOffBox
        objectName: "countOneOffBox"
        visible: section.expanded && section.check.oneOffRows > 0
        Layout.fillWidth: true
        text: I18n.tr("Count one-off sales as recurring revenue")
        checked: section.check.oneOffCounted
        onToggled: section.countToggled("oneOff", "", oneOffBox.checked)
    }
}
