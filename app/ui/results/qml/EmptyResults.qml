import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// What the results area shows before the first report.
ColumnLayout {
    objectName: "emptyResults"
    spacing: 8

    AppIcon {
        Layout.alignment: Qt.AlignHCenter
        glyph: "trending_up"
        size: 64
        color: Theme.outline
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: I18n.tr("Your results will appear here")
        font.pixelSize: Theme.titleMedium
        font.weight: 600
        color: Theme.textOnSurface
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: I18n.tr("Add your file, check the options and run.\nTry \"Sample\" to see how it works.")
        font.pixelSize: Theme.bodyMedium
        color: Theme.outline
    }
}
