import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The run's error message, shown as it is (untranslated).
Rectangle {
    id: box
    property alias text: message.text

    objectName: "errorBox"
    implicitHeight: row.implicitHeight + 24
    radius: Theme.controlRadius
    color: Theme.withAlpha(Theme.statusPalette.bad, 0.08)
    border.width: 1
    border.color: Theme.withAlpha(Theme.statusPalette.bad, 0.4)
    Accessible.role: Accessible.AlertMessage
    Accessible.name: message.text

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10
        AppIcon {
            Layout.alignment: Qt.AlignTop
            glyph: "error_outline"
            size: 20
            color: Theme.statusPalette.bad
        }
        Label {
            horizontalAlignment: Text.AlignLeft
            id: message
            objectName: "errorText"
            // Messages quote file names: shown as written, never as markup.
            textFormat: Text.PlainText
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            font.pixelSize: Theme.bodyMedium
            color: Theme.textOnSurface
        }
    }
}
