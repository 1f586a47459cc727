import QtQuick
import QtQuick.Controls
import Tallyrise.App

ApplicationWindow {
    id: root
    required property AppController controller

    title: "Tallyrise"
    x: 10
    y: 10
    width: 1280
    height: 720
    visible: false

    Label {
        anchors.centerIn: parent
        text: root.controller.ready ? "Ready" : "Tallyrise"
    }
}
