import QtQuick
import QtQuick.Controls
import Tallyrise.App

// The transient message at the bottom of the window: shown for 4 seconds,
// then it closes by itself. A new message replaces the current one.
Rectangle {
    id: notice
    property alias text: label.text
    property bool shown: false

    function show(message) {
        label.text = message
        shown = true
        timer.restart()
    }

    objectName: "notice"
    visible: shown
    opacity: shown ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 150 } }
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 24
    width: Math.min(parent.width - 32, Math.max(280, label.implicitWidth + 32))
    height: label.implicitHeight + 28
    radius: 8
    color: Theme.inverseSurface
    z: 100

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Label {
        horizontalAlignment: Text.AlignLeft
        id: label
        // Messages quote file names: shown as written, never as markup.
        textFormat: Text.PlainText
        anchors.fill: parent
        anchors.margins: 14
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        color: Theme.textOnInverseSurface
        font.pixelSize: Theme.bodyMedium
    }

    Timer {
        id: timer
        interval: 4000
        onTriggered: notice.shown = false
    }
}
