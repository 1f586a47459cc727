import QtQuick
import QtQuick.Templates as T

// The keyboard-focus mark of a control: a 2-pixel ring in the primary colour,
// shown only while the control has focus from the keyboard. It sits `gap`
// pixels outside the control's edge, so it contrasts with what lies around
// the control rather than with the control's own fill.
Rectangle {
    required property T.Control owner
    property real gap: 3
    property real controlRadius: Theme.controlRadius

    objectName: "focusRing"
    parent: owner
    anchors.fill: parent
    anchors.margins: -gap
    radius: controlRadius + gap
    color: "transparent"
    border.width: 2
    border.color: Theme.primary
    visible: owner.visualFocus
    z: 10
}
