import QtQuick
import Tallyrise.Theme

// The brand mark: the trend line in white on a rounded brand-blue square.
Rectangle {
    implicitWidth: 32
    implicitHeight: 32
    radius: 8
    color: Theme.brand
    Accessible.ignored: true

    AppIcon {
        anchors.centerIn: parent
        glyph: "trending_up"
        size: 20
        color: "white"
    }
}
