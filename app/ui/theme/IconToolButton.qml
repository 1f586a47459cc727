import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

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
    // A button that turned off while pointed at keeps no tip.
    ToolTip.visible: hovered && enabled && tipAllowed && label !== ""
    ToolTip.text: label
    ToolTip.delay: 600
    Accessible.name: label

    // Where Material's ripple is not drawn, a plain circle marks a hovered or
    // pressed button.
    Binding {
        target: control.background
        property: "visible"
        value: Theme.effects
    }
    Rectangle {
        z: -1
        visible: !Theme.effects && control.enabled && (control.down || control.hovered)
        anchors.centerIn: parent
        width: control.height - 8
        height: width
        radius: width / 2
        color: control.Material.rippleColor
    }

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
