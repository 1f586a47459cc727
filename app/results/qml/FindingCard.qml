import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App

// One finding as a list entry: the severity's marker and name, the title,
// the detail and, when there is one, the amount at the end.
AppCard {
    id: card
    required property var finding
    required property string severityLabel

    objectName: "findingCard"
    padding: 12
    Accessible.role: Accessible.ListItem
    Accessible.name: severityLabel + ": " + I18n.tr(finding.title) + ". " + I18n.tr(finding.detail)
                     + (finding.amount ? " " + finding.amount : "")

    RowLayout {
        width: parent.width
        spacing: 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 4
            implicitWidth: 12
            implicitHeight: 12
            radius: 6
            color: Theme.severityColor(card.finding.severity)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: card.severityLabel
                font.pixelSize: Theme.labelSmall
                font.weight: 700
                color: Theme.severityColor(card.finding.severity)
            }
            Label {
                Layout.fillWidth: true
                text: I18n.tr(card.finding.title)
                wrapMode: Text.Wrap
                font.pixelSize: Theme.bodyMedium
                font.weight: 600
                color: Theme.textOnSurface
            }
            Label {
                Layout.fillWidth: true
                text: I18n.tr(card.finding.detail)
                wrapMode: Text.Wrap
                font.pixelSize: Theme.bodySmall
                color: Theme.textOnSurfaceVariant
            }
        }
        Label {
            visible: !!card.finding.amount
            Layout.alignment: Qt.AlignVCenter
            text: card.finding.amount ?? ""
            font.pixelSize: Theme.bodyMedium
            font.weight: 700
            color: Theme.textOnSurface
        }
    }
}
