import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material

// A single-line text field with an outlined border of radius 10.
TextField {
    id: control
    implicitHeight: Theme.minControlSize
    topInset: 0
    bottomInset: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 14
    rightPadding: 14
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    font.pixelSize: Theme.bodyMedium
    color: Theme.textOnSurface
    placeholderTextColor: Theme.textOnSurfaceVariant
    background: Rectangle {
        radius: Theme.controlRadius
        color: "transparent"
        border.width: control.activeFocus ? 2 : 1
        border.color: control.activeFocus ? Theme.primary : Theme.outline
    }
}
