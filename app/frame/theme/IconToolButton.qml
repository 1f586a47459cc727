import QtQuick
import QtQuick.Controls

// A round icon button whose tooltip and accessible name are its label.
ToolButton {
    id: control
    property string iconName
    property string label
    property bool mirrorIcon: false
    // Off while something the button opened (its menu) covers where the tip would be.
    property bool tipAllowed: true

    implicitWidth: Theme.minControlSize
    implicitHeight: Theme.minControlSize
    display: AbstractButton.IconOnly
    text: label
    ToolTip.visible: hovered && tipAllowed && label !== ""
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
            // Dimmed like the other controls when there is nothing to do.
            color: control.enabled ? Theme.textOnSurface : Theme.withAlpha(Theme.textOnSurface, 0.38)
            mirror: control.mirrorIcon
        }
    }
}
