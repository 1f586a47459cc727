import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// One file slot: the step badge (a check once loaded), the title, the hint or
// the loaded file's summary, and the button that starts the file pick.
AppCard {
    id: card
    required property int number
    required property string slotLabel
    required property string hint
    // The loaded table's summary; empty without a table.
    required property bool loaded
    required property string fileName
    // The billing system's export the file was recognised as; empty for none.
    required property string layoutName
    required property string sheetName
    required property var rowCount

    signal pickRequested()

    objectName: "fileCard"

    ColumnLayout {
        width: parent.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            Rectangle {
                objectName: "fileBadge"
                implicitWidth: 26
                implicitHeight: 26
                radius: 13
                color: card.loaded ? Theme.statusPalette.good : Theme.primaryContainer
                Accessible.role: Accessible.Graphic
                Accessible.name: card.loaded ? I18n.tr("File loaded") : I18n.tr("Step {n}", {n: card.number})
                Label {
                    objectName: "badgeNumber"
                    anchors.centerIn: parent
                    visible: !card.loaded
                    textFormat: Text.PlainText
                    text: card.number
                    font.pixelSize: 13
                    font.weight: 700
                    color: Theme.textOnPrimaryContainer
                }
                AppIcon {
                    objectName: "badgeCheck"
                    anchors.centerIn: parent
                    visible: card.loaded
                    glyph: "check"
                    size: 16
                    color: Theme.statusPalette.textOnGood
                }
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: I18n.tr(card.slotLabel)
                font.pixelSize: Theme.titleSmall
                font.weight: 700
                elide: Text.ElideRight
                color: Theme.textOnSurface
                Accessible.role: Accessible.Heading
            }
        }
        Item { Layout.preferredHeight: 10 }
        Label {
            horizontalAlignment: Text.AlignLeft
            objectName: "fileSummary"
            Layout.fillWidth: true
            // The file's and sheet's names are data; the row count and the
            // name of the recognised export are said in the interface's language.
            // Right to left, the line reads from the right (a right-to-left
            // mark first) and each name is isolated, so a Latin file name
            // does not pull the Arabic words and the count out of order.
            function named(name) { return I18n.rightToLeft ? "\u2068" + name + "\u2069" : name }
            textFormat: Text.PlainText
            text: card.loaded
                  ? (I18n.rightToLeft ? "\u200f" : "") + named(card.fileName)
                    + (card.sheetName ? " \u00b7 " + named(card.sheetName) : "")
                    + " \u00b7 " + (card.rowCount === 1 ? I18n.tr("1 row") : I18n.tr("{n} rows", {n: card.rowCount}))
                    + (card.layoutName ? " \u00b7 " + I18n.tr(card.layoutName) : "")
                  : I18n.tr(card.hint)
            font.pixelSize: Theme.bodySmall
            // A long file or sheet name takes a second line rather than
            // hiding the row count; the hint about the columns wraps, as
            // some languages need two lines for it.
            wrapMode: card.loaded ? Text.WrapAtWordBoundaryOrAnywhere : Text.Wrap
            maximumLineCount: card.loaded ? 2 : 100
            elide: Text.ElideRight
            color: card.loaded ? Theme.textOnSurface : Theme.textOnSurfaceVariant
        }
        Item { Layout.preferredHeight: 10 }
        OutlinedButton {
            objectName: "fileButton"
            iconName: card.loaded ? "swap_horiz" : "upload_file"
            text: card.loaded ? I18n.tr("Replace file") : I18n.tr("Choose CSV, TSV or XLSX")
            onClicked: card.pickRequested()
        }
    }
}
