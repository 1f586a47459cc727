import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// Beside the cards when the report ends in a month that is not over: says so
// in words, sets the last complete month's MRR and growth beside the partial
// figures, and offers to end the report with that month instead.
AppCard {
    id: notice
    required property Session session
    readonly property partialMonthView month: session.results.partialMonth
    readonly property bool shown: month.shown
    readonly property string words: shown ? I18n.tr("{month} is not over yet: the data ends on {date}.",
                                                     {month: month.month, date: month.lastDate}) : ""
    // Growth is left out after a month without MRR, where it has none.
    readonly property string completeWords: !shown || month.completeMonth === "" ? ""
        : month.completeGrowth === ""
          ? I18n.tr("Last complete month, {month}: MRR {mrr}.", {month: month.completeMonth, mrr: month.completeMrr})
          : I18n.tr("Last complete month, {month}: MRR {mrr}, growth {growth}.",
                    {month: month.completeMonth, mrr: month.completeMrr, growth: month.completeGrowth})

    objectName: "partialMonthNotice"
    visible: shown
    padding: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: words + " " + completeWords

    // The switch goes under the words when the card is too narrow for both.
    GridLayout {
        readonly property bool roomy: notice.availableWidth >= 560
        width: parent.width
        columns: roomy ? 3 : 2
        columnSpacing: 12
        rowSpacing: 8
        AppIcon {
            Layout.row: 0
            Layout.column: 0
            Layout.alignment: Qt.AlignTop
            glyph: "warning_amber"
            size: 20
            color: Theme.statusPalette.warn
        }
        ColumnLayout {
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            spacing: 4
            Label {
                objectName: "partialMonthWords"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                text: notice.words
                wrapMode: Text.Wrap
                font.pixelSize: Theme.bodyMedium
                font.weight: 600
                color: Theme.textOnSurface
            }
            Label {
                objectName: "completeMonthWords"
                visible: notice.completeWords !== ""
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignLeft
                textFormat: Text.PlainText
                text: notice.completeWords
                wrapMode: Text.Wrap
                font.pixelSize: Theme.bodyMedium
                color: Theme.textOnSurfaceVariant
            }
        }
        OutlinedButton {
            id: switchButton
            objectName: "lastCompleteMonthButton"
            Layout.alignment: parent.roomy ? Qt.AlignVCenter : Qt.AlignLeft
            Layout.row: parent.roomy ? 0 : 1
            Layout.column: parent.roomy ? 2 : 1
            text: I18n.tr("Show the last complete month")
            Accessible.name: text
            enabled: !notice.session.analysis.busy
            onClicked: notice.session.analysis.reportThroughLastCompleteMonth()
        }
    }
}
