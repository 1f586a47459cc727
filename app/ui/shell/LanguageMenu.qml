import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQml
import Tallyrise.App
import Tallyrise.Theme

// The language control of the top bar: a translation glyph that opens the 17
// languages under their own names, the active one checked. Choosing one
// applies and stores it. Takes no room until the language start-up has run.
Item {
    id: control

    visible: I18n.ready
    implicitWidth: visible ? button.implicitWidth : 0
    implicitHeight: visible ? button.implicitHeight : 0

    ToolButton {
        id: button
        objectName: "languageButton"
        anchors.fill: parent
        icon.source: "qrc:/icons/translate.svg"
        Accessible.name: I18n.tr("Language")
        ToolTip.visible: hovered && !menu.visible
        ToolTip.delay: 600
        ToolTip.text: I18n.tr("Language")
        onClicked: menu.open()
        FocusRing {
            owner: button
            gap: -2
            controlRadius: button.width / 2 + 2
        }
    }

    Menu {
        id: menu
        objectName: "languageList"
        Material.elevation: Theme.effects ? 8 : 0
        // Below its button, never over it, toward the window's inside from the
        // bar's end edge; as tall as the room down to the window's bottom edge
        // allows, scrolling with a visible bar when the list is longer.
        y: button.height
        x: button.mirrored ? 0 : button.width - width
        margins: 8
        topMargin: roomAbove
        height: Math.min(implicitHeight, roomBelow)
        property real roomAbove: 0
        property real roomBelow: implicitHeight
        onAboutToShow: {
            const bottom = button.mapToItem(null, 0, button.height).y
            roomAbove = bottom
            roomBelow = Math.max(2 * 48, (button.Window.height || implicitHeight) - bottom - 8)
        }

        contentItem: ListView {
            objectName: "languageEntries"
            implicitHeight: contentHeight
            model: menu.contentModel
            interactive: contentHeight > height
            clip: true
            currentIndex: menu.currentIndex
            ScrollBar.vertical: ScrollBar {
                objectName: "languageScrollBar"
                // The shown share of the list: below 1 when it is longer than its room.
                policy: size < 1 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
            }
        }

        Instantiator {
            model: I18n.languages
            delegate: MenuItem {
                id: entry
                required property var modelData
                text: modelData.nativeName
                checkable: true
                checked: modelData.code === I18n.language
                // A plain check mark on the active language only, rather than
                // a box on every entry.
                indicator: Label {
                    visible: entry.checked
                    x: entry.mirrored ? entry.width - width - entry.rightPadding : entry.leftPadding
                    y: entry.topPadding + (entry.availableHeight - height) / 2
                    textFormat: Text.PlainText
                    text: "\u2713"
                    font.pixelSize: 18
                }
                onTriggered: {
                    // A click toggles the mark; the active language decides it.
                    checked = Qt.binding(() => modelData.code === I18n.language)
                    I18n.setLanguage(modelData.code)
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
