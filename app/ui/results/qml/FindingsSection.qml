pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// The findings: heading, one filter chip per severity present in the whole
// report, the first filtered findings not in a group up to the findings view's
// limit, the groups and, past the limit, a notice.
ColumnLayout {
    id: section
    required property FindingsView findings
    // A finding's one-click fix: choose `column` for the option `optionId`.
    signal fixRequested(string optionId, string column)
    // Where a finding about a customer, or the high churn, opens the customers.
    property ExplainPanel explain: null
    signal explainOpened(Item opener)

    // "high" -> "High", in the interface's language.
    function severityLabel(name) {
        return I18n.tr(name.charAt(0).toUpperCase() + name.slice(1))
    }

    objectName: "findingsSection"
    visible: findings.severityCounts.count > 0
    spacing: 8

    Label {
        horizontalAlignment: Text.AlignLeft
        Layout.fillWidth: true
        textFormat: Text.PlainText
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
            model: section.findings.severityCounts
            delegate: SeverityChip {
                required property string severity
                required property int findingCount
                objectName: "chip-" + severity
                text: section.severityLabel(severity) + " " + findingCount
                markerColor: Theme.severityColor(severity)
                selected: section.findings.severityFilter === severity
                onClicked: section.findings.toggleSeverity(severity)
            }
        }
    }

    ChunkedColumn {
        Layout.fillWidth: true
        spacing: 8
        model: section.findings.findings
        delegate: FindingCard {
            id: findingCard
            required property int index
            width: parent ? parent.width : 0
            severityLabel: section.severityLabel(severity)
            onFixRequested: (optionId, column) => section.fixRequested(optionId, column)
            opens: section.explain !== null && section.explain.findingOpens(index)
            onActivated: if (section.explain.openFinding(index)) section.explainOpened(findingCard)
        }
    }

    // Findings of one kind too many for cards each, gathered (collapsed).
    Repeater {
        model: section.findings.findingGroups
        delegate: FindingGroupCard {
            id: groupCard
            Layout.fillWidth: true
            severityLabel: section.severityLabel(severity)
            onCustomerActivated: (customer, opener) => {
                if (section.explain !== null && section.explain.openCustomer(customer))
                    section.explainOpened(opener)
            }
        }
    }

    Label {
        horizontalAlignment: Text.AlignLeft
        objectName: "findingsNotice"
        visible: section.findings.findingTotal > section.findings.findingLimit
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: I18n.tr("Showing {shown} of {total}. The printable report lists them all.",
                      {shown: section.findings.findingLimit, total: section.findings.findingTotal})
        font.pixelSize: Theme.bodySmall
        color: Theme.textOnSurfaceVariant
    }
}
