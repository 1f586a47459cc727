import QtQuick
import Tallyrise.App
import Tallyrise.Theme

// One finding as a list entry: the severity's marker and name, the title,
// the detail and, when there is one, the amount at the end. Built from plain
// items because a long report makes hundreds of them.
Rectangle {
    id: card
    required property string severity
    required property string title
    // The values of the placeholders of the title and detail, such as
    // {customer}; empty for a general finding.
    required property var values
    required property string detail
    // The amount text, or undefined without one.
    required property var amount
    required property string severityLabel
    // The option and column key a one-click fix chooses; empty without one.
    required property string fixOption
    required property string fixColumn
    readonly property color markerColor: Theme.severityColor(severity)
    // Whether activating it opens the customers it is about.
    property bool opens: false
    signal activated()

    signal fixRequested(string optionId, string column)

    objectName: "findingCard"
    implicitHeight: texts.implicitHeight + 24
    color: Theme.surface
    radius: Theme.cardRadius
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.primary : Theme.withAlpha(Theme.outlineVariant, 0.6)
    activeFocusOnTab: opens
    Accessible.role: opens ? Accessible.Button : Accessible.ListItem
    Accessible.description: opens ? I18n.tr("Opens the customers behind this finding") : ""
    Accessible.onPressAction: if (opens) activated()
    Keys.onReturnPressed: activated()
    Keys.onEnterPressed: activated()
    Keys.onSpacePressed: activated()
    HoverHandler {
        enabled: card.opens
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        enabled: card.opens
        onTapped: card.activated()
    }
    Accessible.name: severityLabel + ": " + I18n.tr(title, values) + ". " + I18n.tr(detail, values)
                     + (amount ? " " + amount : "")

    Rectangle {
        id: marker
        x: LayoutMirroring.enabled ? card.width - 12 - width : 12
        y: 16
        width: 12
        height: 12
        radius: 6
        color: card.markerColor
    }

    Column {
        id: texts
        x: LayoutMirroring.enabled ? card.width - 36 - width : 36
        y: 12
        width: card.width - 48 - (amount.visible ? amount.implicitWidth + 12 : 0)
        spacing: 2
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: card.severityLabel
            font.pixelSize: Theme.labelSmall
            font.weight: 700
            color: card.markerColor
            horizontalAlignment: Text.AlignLeft
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: I18n.tr(card.title, card.values)
            wrapMode: Text.Wrap
            font.pixelSize: Theme.bodyMedium
            font.weight: 600
            color: Theme.textOnSurface
            horizontalAlignment: Text.AlignLeft
        }
        Text {
            width: parent.width
            textFormat: Text.PlainText
            text: I18n.tr(card.detail, card.values)
            wrapMode: Text.Wrap
            font.pixelSize: Theme.bodySmall
            color: Theme.textOnSurfaceVariant
            horizontalAlignment: Text.AlignLeft
        }
        Item {
            visible: card.fixColumn !== ""
            width: parent.width
            height: visible ? fixButton.implicitHeight + 8 : 0
            OutlinedButton {
                id: fixButton
                objectName: "findingFix"
                y: 8
                x: LayoutMirroring.enabled ? parent.width - width : 0
                text: I18n.tr("Use {column}", card.values)
                Accessible.description: I18n.tr(card.detail, card.values)
                onClicked: card.fixRequested(card.fixOption, card.fixColumn)
            }
        }
    }

    Text {
        id: amount
        visible: !!card.amount
        x: LayoutMirroring.enabled ? 12 : card.width - 12 - width
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        text: card.amount ?? ""
        font.pixelSize: Theme.bodyMedium
        font.weight: 700
        color: Theme.textOnSurface
    }
}
