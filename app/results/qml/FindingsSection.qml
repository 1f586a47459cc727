import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App

// The findings: heading, one filter chip per severity present in the whole
// report, the first `limit` filtered findings not in a group, the groups and,
// past the limit, a notice.
ColumnLayout {
    id: section
    required property AppController controller
    required property var counts
    required property var findings
    required property int total
    required property int limit

    function capitalised(name) {
        return name.charAt(0).toUpperCase() + name.slice(1)
    }

    objectName: "findingsSection"
    visible: counts.length > 0
    spacing: 8

    Label {
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        text: I18n.tr("Findings")
        font.pixelSize: Theme.titleMedium
        font.weight: 700
        color: Theme.textOnSurface
        Accessible.role: Accessible.Heading
    }

    Flow {
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: section.counts
            delegate: SeverityChip {
                required property var modelData
                objectName: "chip-" + modelData.severity
                text: section.capitalised(modelData.severity) + " " + modelData.count
                markerColor: Theme.severityColor(modelData.severity)
                selected: section.controller.severityFilter === modelData.severity
                onClicked: section.controller.toggleSeverity(modelData.severity)
            }
        }
    }

    ChunkedColumn {
        Layout.fillWidth: true
        spacing: 8
        items: section.findings
        delegate: FindingCard {
            required property int slot
            width: parent ? parent.width : 0
            finding: section.findings[slot]
            severityLabel: section.capitalised(finding.severity)
        }
    }

    // Findings of one kind too many for cards each, gathered (collapsed).
    Repeater {
        model: section.controller.findingGroups
        delegate: FindingGroupCard {
            Layout.fillWidth: true
            severityLabel: section.capitalised(severity)
        }
    }

    Label {
        horizontalAlignment: Text.AlignLeft
        objectName: "findingsNotice"
        visible: section.total > section.limit
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: "Showing " + section.limit + " of " + section.total + ". The printable report lists them all."
        font.pixelSize: Theme.bodySmall
        color: Theme.textOnSurfaceVariant
    }
}
