pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Tallyrise.App
import Tallyrise.Theme

// The key of the cohort heat map: each tint with the shares it stands for,
// and what a blank cell means.
Flow {
    id: legend
    required property ShownTable shownTable
    objectName: "heatLegend"
    spacing: 12

    Label {
        textFormat: Text.PlainText
        text: I18n.tr("Retained share") + ":"
        font.pixelSize: Theme.bodySmall
        color: Theme.textOnSurfaceVariant
    }
    Repeater {
        model: legend.shownTable.heatRanges
        delegate: Label {
            id: entry
            required property string modelData
            required property int index
            objectName: "heatLegendEntry"
            leftPadding: 8
            rightPadding: 8
            topPadding: 2
            bottomPadding: 2
            textFormat: Text.PlainText
            text: modelData
            font.pixelSize: Theme.bodySmall
            color: Theme.textOnSurface
            background: Rectangle {
                radius: 4
                color: Theme.heatPalette.level(entry.index)
                border.width: 1
                border.color: Theme.withAlpha(Theme.outlineVariant, 0.8)
            }
        }
    }
    Label {
        textFormat: Text.PlainText
        text: I18n.tr("Blank: not reached yet")
        font.pixelSize: Theme.bodySmall
        color: Theme.textOnSurfaceVariant
    }
}
