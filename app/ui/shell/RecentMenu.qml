pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQml
import Tallyrise.App
import Tallyrise.Theme

// The top bar's list of the files opened last, newest first; choosing one
// reads it again. Takes no room while there are none.
Item {
    id: control
    required property Session session

    visible: session.kept.recentFiles.length > 0
    implicitWidth: visible ? button.implicitWidth : 0
    implicitHeight: visible ? button.implicitHeight : 0

    ToolButton {
        id: button
        objectName: "recentButton"
        anchors.fill: parent
        icon.source: "qrc:/icons/history.svg"
        Accessible.name: I18n.tr("Recent files")
        ToolTip.visible: hovered && !menu.visible
        ToolTip.delay: 600
        ToolTip.text: I18n.tr("Recent files")
        onClicked: menu.open()
        FocusRing {
            owner: button
            gap: -2
            controlRadius: button.width / 2 + 2
        }
    }

    Menu {
        id: menu
        objectName: "recentMenu"
        Material.elevation: Theme.effects ? 8 : 0
        y: button.height
        x: button.mirrored ? 0 : button.width - width
        width: 360

        Instantiator {
            model: control.session.kept.recentFiles
            delegate: MenuItem {
                required property string modelData
                objectName: "recentEntry"
                height: 48
                // The file's name; the whole path is for the screen reader and the tip.
                text: modelData.split(/[\\/]/).pop()
                Accessible.name: modelData
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: modelData
                onTriggered: control.session.kept.openRecent(modelData)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
