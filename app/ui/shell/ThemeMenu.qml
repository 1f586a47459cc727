pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQml
import Tallyrise.App
import Tallyrise.Theme

// The theme control beside the language: follow the system, or always light
// or dark. The choice is kept for the next start.
Item {
    id: control
    required property Session session

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    ToolButton {
        id: button
        objectName: "themeButton"
        anchors.fill: parent
        icon.source: "qrc:/icons/brightness_medium.svg"
        Accessible.name: I18n.tr("Theme")
        ToolTip.visible: hovered && !menu.visible
        ToolTip.delay: 600
        ToolTip.text: I18n.tr("Theme")
        onClicked: menu.open()
        FocusRing {
            owner: button
            gap: -2
            controlRadius: button.width / 2 + 2
        }
    }

    Menu {
        id: menu
        objectName: "themeMenu"
        Material.elevation: Theme.effects ? 8 : 0
        y: button.height
        x: button.mirrored ? 0 : button.width - width

        Instantiator {
            model: [{value: "system", label: "Like the system"}, {value: "light", label: "Light"},
                    {value: "dark", label: "Dark"}]
            delegate: MenuItem {
                id: entry
                required property var modelData
                objectName: "theme-" + modelData.value
                height: 48
                text: I18n.tr(modelData.label)
                checkable: true
                checked: control.session.kept.themeChoice === modelData.value
                indicator: Label {
                    visible: entry.checked
                    x: entry.mirrored ? entry.width - width - entry.rightPadding : entry.leftPadding
                    y: entry.topPadding + (entry.availableHeight - height) / 2
                    textFormat: Text.PlainText
                    text: "\u2713"
                    font.pixelSize: 18
                }
                onTriggered: {
                    checked = Qt.binding(() => control.session.kept.themeChoice === modelData.value)
                    control.session.kept.themeChoice = modelData.value
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
