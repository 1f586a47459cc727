import QtQuick
import QtQuick.Layouts
import Tallyrise.Theme

// A row of the explanation panel that opens the next level: its text, a
// tag (reactivated), the figure at the end; a pointing hand over it, and
// the current row of a focused list drawn selected with a focus frame.
Rectangle {
    id: row
    property string text
    property string tag: ""
    property string trailing
    // What activating it does, for screen readers.
    property string description
    property bool current: false

    signal activated()

    implicitHeight: Math.max(40, texts.implicitHeight + 16)
    radius: 8
    color: current ? Theme.secondaryContainer : pointer.hovered ? Theme.withAlpha(Theme.textOnSurface, 0.05) : "transparent"
    border.width: current ? 2 : 0
    border.color: Theme.primary
    Accessible.role: Accessible.Button
    Accessible.name: text + (tag !== "" ? ", " + tag : "") + ", " + trailing
    Accessible.description: description
    Accessible.onPressAction: row.activated()

    HoverHandler {
        id: pointer
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: row.activated()
    }

    RowLayout {
        id: texts
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 8
        Text {
            Layout.fillWidth: true
            textFormat: Text.PlainText
            text: row.text
            elide: Text.ElideRight
            font.pixelSize: Theme.bodyMedium
            color: row.current ? Theme.textOnSecondaryContainer : Theme.textOnSurface
            horizontalAlignment: Text.AlignLeft
        }
        Rectangle {
            objectName: "explainTag"
            visible: row.tag !== ""
            implicitWidth: tagText.implicitWidth + 12
            implicitHeight: tagText.implicitHeight + 4
            radius: height / 2
            color: Theme.primaryContainer
            Text {
                id: tagText
                anchors.centerIn: parent
                textFormat: Text.PlainText
                text: row.tag
                font.pixelSize: Theme.labelSmall
                font.weight: 600
                color: Theme.textOnPrimaryContainer
            }
        }
        Text {
            objectName: "explainAmount"
            textFormat: Text.PlainText
            text: row.trailing
            font.pixelSize: Theme.bodyMedium
            font.weight: 600
            color: row.current ? Theme.textOnSecondaryContainer : Theme.textOnSurface
        }
    }
}
