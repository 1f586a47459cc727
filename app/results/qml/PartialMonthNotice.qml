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
    required property AppController controller
    readonly property var month: controller.partialMonth
    readonly property bool shown: month.month !== undefined
    readonly property string words: shown ? I18n.tr("{month} is not over yet: the data ends on {date}.",
                                                     {month: month.month, date: month.lastDate}) : ""
    readonly property string completeWords: shown && month.completeMonth !== ""
        ? I18n.tr("Last complete month, {month}: MRR {mrr}, growth {growth}.",
                  {month: month.completeMonth, mrr: month.completeMrr,
                   growth: month.completeGrowth !== "" ? month.completeGrowth : "-"})
        : ""

    objectName: "partialMonthNotice"
    visible: shown
    padding: 14
    Accessible.role: Accessible.StaticText
    Accessible.name: words + " " + completeWords

    RowLayout {
        width: parent.width
        spacing: 12
        AppIcon {
            Layout.alignment: Qt.AlignTop
            glyph: "warning_amber"
            size: 20
            color: Theme.statusPalette.warn
        }
        ColumnLayout {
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
            Layout.alignment: Qt.AlignVCenter
            text: I18n.tr("Show the last complete month")
            Accessible.name: text
            enabled: !notice.controller.busy
            onClicked: notice.controller.reportThroughLastCompleteMonth()
        }
    }
}
