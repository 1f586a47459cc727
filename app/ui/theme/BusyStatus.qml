import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App

// What a long operation is doing: the stage in words above an indeterminate
// bar, so a slow file reads as progress, not as a stalled window.
ColumnLayout {
    id: status
    // The file being read; empty while the analysis runs.
    property string fileName

    spacing: 6
    Accessible.role: Accessible.ProgressBar
    Accessible.name: stage.text

    Label {
        id: stage
        objectName: "busyText"
        text: status.fileName !== "" ? I18n.tr("Reading {file}…", {file: status.fileName})
                                     : I18n.tr("Calculating…")
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        // File names are shown as written, never as markup.
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        font.pixelSize: Theme.bodySmall
        color: Theme.textOnSurfaceVariant
    }
    ProgressBar {
        id: bar
        objectName: "progressBar"
        // Still for the first moments: most files are read and analysed
        // sooner, and every frame of a moving bar is time taken from the work
        // (drawn by the processor itself where there is no graphics chip).
        indeterminate: moving
        property bool moving: false
        Layout.fillWidth: true
    }
    Timer {
        interval: 600
        running: status.visible
        onTriggered: bar.moving = true
        onRunningChanged: if (!running) bar.moving = false
    }
}
