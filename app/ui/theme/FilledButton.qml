import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// The main action: filled with the primary colour, radius 10, label weight 600.
Button {
    id: control
    property string iconName
    implicitHeight: Math.max(Theme.minControlSize, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(Theme.minControlSize, implicitContentWidth + leftPadding + rightPadding)
    topInset: 0
    bottomInset: 0
    leftPadding: 24
    rightPadding: 24
    font.weight: 600
    font.capitalization: Font.MixedCase
    font.pixelSize: Theme.titleSmall
    icon.source: iconName ? "qrc:/icons/" + iconName + ".svg" : ""
    icon.width: 20
    icon.height: 20
    icon.color: enabled ? Theme.textOnPrimary : Theme.withAlpha(Theme.textOnSurface, 0.38)
    Material.foreground: icon.color
    background: Rectangle {
        radius: Theme.controlRadius
        color: control.enabled ? (control.down ? Qt.darker(Theme.primary, 1.15)
                                               : control.hovered ? Qt.lighter(Theme.primary, 1.08) : Theme.primary)
                               : Theme.withAlpha(Theme.textOnSurface, 0.12)
    }
    FocusRing { owner: control }
}
