import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The transient message at the bottom of the window: shown for 4 seconds,
// then it closes by itself. A new message replaces the current one. A message
// may carry one action (such as opening the folder of a saved file); the
// time stops while the pointer rests on the message, so the action can be
// reached.
Rectangle {
    id: notice
    property alias text: label.text
    property alias actionText: action.text
    property bool shown: false
    property var actionHandler: null

    function show(message, actionLabel, handler) {
        label.text = message
        action.text = actionLabel || ""
        actionHandler = handler || null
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
    width: Math.min(parent.width - 32, Math.max(280, row.implicitWidth + 32))
    height: row.implicitHeight + 28
    radius: 8
    color: Theme.inverseSurface
    z: 100

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    HoverHandler {
        id: hover
        onHoveredChanged: {
            if (hovered)
                timer.stop()
            else if (notice.shown)
                timer.restart()
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 14
        anchors.topMargin: 14
        spacing: 12
        Label {
            id: label
            Layout.fillWidth: true
            textFormat: Text.PlainText
            Layout.maximumWidth: notice.parent.width - 64 - (action.visible ? action.implicitWidth + 12 : 0)
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            color: Theme.textOnInverseSurface
            font.pixelSize: Theme.bodyMedium
        }
        Button {
            id: action
            objectName: "noticeAction"
            visible: text !== ""
            flat: true
            font.weight: 600
            font.capitalization: Font.MixedCase
            font.pixelSize: Theme.bodyMedium
            contentItem: Label {
                textFormat: Text.PlainText
                text: action.text
                font: action.font
                color: Theme.inversePrimary
            }
            onClicked: {
                // Called through a local: the property holding it is a var.
                const handler = notice.actionHandler
                if (handler)
                    handler()
                notice.shown = false
            }
            FocusRing { owner: action; gap: -4 }
        }
    }

    Timer {
        id: timer
        interval: 4000
        onTriggered: notice.shown = false
    }
}
