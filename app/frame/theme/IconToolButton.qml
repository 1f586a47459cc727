import QtQuick
import QtQuick.Controls

// A round icon button whose tooltip and accessible name are its label.
ToolButton {
    id: control
    property string iconName
    property string label
    property bool mirrorIcon: false

    implicitWidth: Theme.minControlSize
    implicitHeight: Theme.minControlSize
    display: AbstractButton.IconOnly
    text: label
    ToolTip.visible: hovered && label !== ""
    ToolTip.text: label
    ToolTip.delay: 600
    Accessible.name: label

    FocusRing {
        owner: control
        gap: -2
        controlRadius: control.width / 2 + 2
    }

    contentItem: Item {
        AppIcon {
            anchors.centerIn: parent
            glyph: control.iconName
            color: Theme.textOnSurface
            mirror: control.mirrorIcon
        }
    }
}
