pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// One customer's MRR by month: bars from its first month to its last
// (mirrored right to left), then each month's MRR and movement in a list
// that scrolls past a few months.
ColumnLayout {
    id: block
    property ViewList months: null
    property real peak: 0

    // The movement's name in the interface language.
    function movementText(name) {
        switch (name) {
        case "new": return I18n.tr("New")
        case "reactivation": return I18n.tr("Reactivated")
        case "expansion": return I18n.tr("Expansion")
        case "contraction": return I18n.tr("Contraction")
        case "churned": return I18n.tr("Churned")
        case "unchanged": return I18n.tr("Unchanged")
        default: return I18n.tr("No MRR")
        }
    }

    spacing: 6

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignLeft
        textFormat: Text.PlainText
        text: I18n.tr("MRR by month")
        font.pixelSize: Theme.titleSmall
        font.weight: 700
        color: Theme.textOnSurface
        Accessible.role: Accessible.Heading
    }

    Item {
        id: chart
        objectName: "customerChart"
        Layout.fillWidth: true
        Layout.preferredHeight: 72
        readonly property real band: block.months && block.months.count > 0 ? width / block.months.count : 0
        Accessible.role: Accessible.Chart
        Accessible.name: I18n.tr("MRR by month")
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            color: Theme.outlineVariant
        }
        Repeater {
            model: block.months
            delegate: Rectangle {
                required property int index
                required property double mrrValue
                readonly property real slot: chart.band
                objectName: "customerBar"
                width: Math.max(1, slot * 0.7)
                height: block.peak > 0 ? Math.max(mrrValue > 0 ? 2 : 0, (chart.height - 2) * mrrValue / block.peak) : 0
                x: (LayoutMirroring.enabled ? chart.width - (index + 1) * slot : index * slot) + slot * 0.15
                y: chart.height - 1 - height
                radius: 2
                color: Theme.primary
            }
        }
    }

    // Month, movement, MRR.
    ListView {
        id: monthList
        objectName: "customerMonths"
        Layout.fillWidth: true
        Layout.preferredHeight: Math.min(count, 6) * 22
        clip: true
        model: block.months
        activeFocusOnTab: count > 6
        keyNavigationEnabled: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Accessible.role: Accessible.List
        Accessible.name: I18n.tr("MRR by month")
        delegate: RowLayout {
            id: monthRow
            required property string month
            required property string mrr
            required property string movement
            objectName: "customerMonth"
            width: monthList.width
            height: 22
            spacing: 8
            Accessible.role: Accessible.Row
            Accessible.name: month + ", " + mrr + ", " + block.movementText(movement)
            Text {
                Layout.preferredWidth: 70
                textFormat: Text.PlainText
                text: monthRow.month
                font.pixelSize: Theme.bodySmall
                color: Theme.textOnSurface
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                Layout.fillWidth: true
                textFormat: Text.PlainText
                text: block.movementText(monthRow.movement)
                font.pixelSize: Theme.bodySmall
                color: Theme.textOnSurfaceVariant
                horizontalAlignment: Text.AlignLeft
            }
            Text {
                textFormat: Text.PlainText
                text: monthRow.mrr
                font.pixelSize: Theme.bodySmall
                font.weight: 600
                color: Theme.textOnSurface
            }
        }
    }
}
