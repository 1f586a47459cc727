pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// One list of the data check: the statuses or the row types that left rows
// out, each with what it means, its rows, their amount and first rows, and a
// check box that counts its rows anyway (ticked for a value counted by
// choice). Ticking only asks: the section's owner counts and runs again.
AppCard {
    id: card
    required property string title
    required property ViewList values
    required property int otherRows
    required property string otherAmount

    signal countToggled(string key, bool counted)

    padding: 12

    ColumnLayout {
        width: parent.width
        spacing: 4
        Label {
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: I18n.tr(card.title)
            font.pixelSize: Theme.bodyMedium
            font.weight: 600
            color: Theme.textOnSurface
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: I18n.tr("Tick a value to count its rows anyway.")
            wrapMode: Text.Wrap
            font.pixelSize: Theme.bodySmall
            color: Theme.textOnSurfaceVariant
        }
        Repeater {
            model: card.values
            delegate: ColumnLayout {
                id: entry
                required property string value
                required property string key
                required property string meaning
                required property bool counted
                required property int rows
                required property string amount
                required property string firstRows
                Layout.fillWidth: true
                spacing: 0
                CheckBox {
                    id: box
                    objectName: "countValueBox"
                    Layout.fillWidth: true
                    text: entry.value
                    checked: entry.counted
                    onToggled: card.countToggled(entry.key, box.checked)
                    Accessible.name: I18n.tr("Count {value}", {value: entry.value})
                    // The value is the file's text: shown as it is, never as markup.
                    contentItem: Label {
                        leftPadding: box.mirrored ? 0 : box.indicator.width + box.spacing
                        rightPadding: box.mirrored ? box.indicator.width + box.spacing : 0
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignVCenter
                        textFormat: Text.PlainText
                        text: box.text
                        elide: Text.ElideRight
                        font.pixelSize: Theme.bodyMedium
                        color: Theme.textOnSurface
                    }
                }
                Label {
                    objectName: "valueDetail"
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    Layout.leftMargin: box.indicator.width + box.spacing
                    textFormat: Text.PlainText
                    text: I18n.tr("Rows: {n}, amount {amount} ({meaning}). First rows: {rows}.",
                                  {meaning: I18n.tr(entry.meaning), n: entry.rows, amount: entry.amount,
                                   rows: entry.firstRows})
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.bodySmall
                    color: Theme.textOnSurfaceVariant
                }
            }
        }
        Label {
            objectName: "otherValues"
            visible: card.otherRows > 0
            horizontalAlignment: Text.AlignLeft
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: I18n.tr("Other values. Rows: {n}, amount {amount}.", {n: card.otherRows, amount: card.otherAmount})
            wrapMode: Text.Wrap
            font.pixelSize: Theme.bodySmall
            color: Theme.textOnSurfaceVariant
        }
    }
}
