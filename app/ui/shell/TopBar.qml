import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// The top bar: brand mark, title and maker line, the update, recent-file,
// theme and language controls, and the actions (buttons when wide, an overflow menu when narrow).
Rectangle {
    id: bar
    required property Session session
    required property bool wide

    objectName: "topBar"
    implicitHeight: 64
    color: Theme.windowBackground

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        spacing: 0

        BrandMark {}

        Item { Layout.preferredWidth: 12 }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: 0
            spacing: 0
            Label {
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: bar.session.input.toolTitle
                font.pixelSize: 18
                font.weight: 700
                elide: Text.ElideRight
                color: Theme.textOnSurface
            }
            Label {
                horizontalAlignment: Text.AlignLeft
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: "by Korvanta"
                font.pixelSize: Theme.labelSmall
                color: Theme.textOnSurfaceVariant
                elide: Text.ElideRight
            }
        }

        UpdateButton {}
        RecentMenu { session: bar.session }
        ThemeMenu { session: bar.session }
        LanguageMenu {}

        Button {
            id: sampleButton
            objectName: "sampleButton"
            visible: bar.wide
            flat: true
            text: I18n.tr("Sample")
            font.weight: 600
            font.capitalization: Font.MixedCase
            Material.foreground: Theme.primary
            onClicked: bar.session.loadSample()
            FocusRing { owner: sampleButton; gap: -4 }
        }
        IconToolButton {
            objectName: "startOverButton"
            visible: bar.wide
            iconName: "restart_alt"
            label: I18n.tr("Start over")
            enabled: bar.session.canStartOver
            onClicked: bar.session.startOver()
        }
        IconToolButton {
            id: moreButton
            objectName: "moreButton"
            visible: !bar.wide
            iconName: "more_vert"
            label: I18n.tr("More")
            tipAllowed: !moreMenu.visible
            onClicked: moreMenu.open()

            Menu {
                id: moreMenu
                objectName: "moreMenu"
                Material.elevation: Theme.effects ? 8 : 0
                x: I18n.rightToLeft ? 0 : moreButton.width - width
                y: moreButton.height
                MenuItem {
                    objectName: "loadSampleItem"
                    height: 48
                    text: I18n.tr("Load sample")
                    onTriggered: bar.session.loadSample()
                }
                MenuItem {
                    objectName: "startOverItem"
                    height: 48
                    text: I18n.tr("Start over")
                    enabled: bar.session.canStartOver
                    onTriggered: bar.session.startOver()
                }
            }
        }

        Item { Layout.preferredWidth: 8 }
    }
}
