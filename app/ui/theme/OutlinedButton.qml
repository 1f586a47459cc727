import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A secondary action: outlined, radius 10, primary-coloured label and icon.
Button {
    id: control
    property string iconName
    implicitHeight: Math.max(Theme.minControlSize, implicitContentHeight + topPadding + bottomPadding)
    implicitWidth: Math.max(Theme.minControlSize, implicitContentWidth + leftPadding + rightPadding)
    topInset: 0
    bottomInset: 0
    leftPadding: 20
    rightPadding: 20
    font.weight: 600
    font.capitalization: Font.MixedCase
    font.pixelSize: Theme.titleSmall
    flat: true
    icon.source: iconName ? "qrc:/icons/" + iconName + ".svg" : ""
    icon.width: 18
    icon.height: 18
    icon.color: enabled ? Theme.primary : Theme.withAlpha(Theme.textOnSurface, 0.38)
    Material.foreground: icon.color
    background: Rectangle {
        radius: Theme.controlRadius
        color: control.down ? Theme.withAlpha(Theme.primary, 0.12)
                            : control.hovered ? Theme.withAlpha(Theme.primary, 0.06) : "transparent"
        border.width: 1
        border.color: Theme.outline
    }
    FocusRing { owner: control }
}
