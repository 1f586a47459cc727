pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// One chart of the report in a card: its title, the legend for the movement,
// the plot and a tip with the highlighted month's figures. Hovering a month
// highlights it; with keyboard focus the arrow keys move the highlight
// (Home and End jump to the oldest and the newest month) and Escape clears it.
// Right to left, the plot is mirrored and the months run from the right.
Rectangle {
    id: card
    required property ChartData chartData
    required property int kind  // ChartPlot.Mrr or ChartPlot.Movement
    required property string title
    readonly property bool movement: kind === ChartPlot.Movement
    readonly property alias plot: plot
    // A month clicked, or Enter on the highlighted one, opens its figures'
    // customers here: the MRR's; a part of a movement bar clicked, that
    // part's; elsewhere in the month (or Enter), the movement's four.
    property ExplainPanel explain: null
    signal explainOpened(Item opener)
    function openMonth(position, part) {
        if (explain === null || position < 0)
            return
        plot.current = position
        if (explain.openChartMonth(movement, plot.currentMonth, part))
            explainOpened(card)
    }
    // The legend entry of a month not over yet, which the plot hatches.
    readonly property string partialText: chartData.partialMonth !== ""
        ? I18n.tr("Hatched: {month}, not over yet", {month: chartData.partialMonth}) : ""

    // What the tip and a screen reader say about the highlighted month.
    readonly property string currentSummary: {
        if (plot.current < 0)
            return ""
        if (movement)
            return plot.currentMonth + ": " + I18n.tr("New") + " " + plot.currentNew + ", "
                   + I18n.tr("Expansion") + " " + plot.currentExpansion + ", "
                   + I18n.tr("Contraction") + " " + plot.currentContraction + ", "
                   + I18n.tr("Churned") + " " + plot.currentChurned
        return plot.currentMonth + ": " + I18n.tr("MRR") + " " + plot.currentMrr + ", "
               + I18n.tr("Customers") + " " + plot.currentCustomers
    }

    implicitHeight: 250
    color: Theme.surface
    radius: Theme.cardRadius
    border.width: activeFocus ? 2 : 1
    border.color: activeFocus ? Theme.primary : Theme.outlineVariant
    activeFocusOnTab: true
    Accessible.role: Accessible.Chart
    Accessible.name: title + ", " + chartData.firstMonth + " – " + chartData.latestMonth
                     + (movement ? "" : ", " + I18n.tr("MRR") + " " + chartData.latestMrr)
                     + (partialText !== "" ? ". " + partialText : "")
    Accessible.description: currentSummary
                            + (explain !== null ? ". " + I18n.tr("Enter opens the customers of the highlighted month") : "")
    Keys.onReturnPressed: openMonth(plot.current >= 0 ? plot.current : chartData.monthCount - 1, -1)
    Keys.onEnterPressed: openMonth(plot.current >= 0 ? plot.current : chartData.monthCount - 1, -1)

    // Escape clears the highlight before the window's own Escape shortcut.
    Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape && plot.current >= 0
    Keys.onRightPressed: plot.moveRight(1)
    Keys.onLeftPressed: plot.moveRight(-1)
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Home)
            plot.current = 0
        else if (event.key === Qt.Key_End)
            plot.current = card.chartData.monthCount - 1
        else if (event.key === Qt.Key_Escape && plot.current >= 0)
            plot.current = -1
        else
            return
        event.accepted = true
    }
    onActiveFocusChanged: if (!activeFocus && !hover.containsMouse) plot.current = -1

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6

        Label {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            text: card.title
            elide: Text.ElideRight
            font.pixelSize: Theme.titleSmall
            font.weight: 700
            color: Theme.textOnSurface
            Accessible.role: Accessible.Heading
        }

        // The movement's legend: each part's fill and name, wrapping when narrow.
        Flow {
            visible: card.movement
            Layout.fillWidth: true
            spacing: 12
            Repeater {
                model: [
                    {name: I18n.tr("New"), gain: true, hatched: false},
                    {name: I18n.tr("Expansion"), gain: true, hatched: true},
                    {name: I18n.tr("Contraction"), gain: false, hatched: true},
                    {name: I18n.tr("Churned"), gain: false, hatched: false}
                ]
                delegate: Row {
                    id: legendEntry
                    required property var modelData
                    objectName: "legendEntry"
                    spacing: 4
                    ChartSwatch {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 12
                        height: 12
                        color: legendEntry.modelData.gain ? Theme.statusPalette.good : Theme.statusPalette.bad
                        hatched: legendEntry.modelData.hatched
                        rising: legendEntry.modelData.gain
                    }
                    Label {
                        textFormat: Text.PlainText
                        text: legendEntry.modelData.name
                        font.pixelSize: Theme.labelSmall
                        color: Theme.textOnSurfaceVariant
                    }
                }
            }
        }

        Row {
            objectName: "partialLegend"
            visible: card.partialText !== ""
            spacing: 4
            ChartSwatch {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                color: Theme.withAlpha(Theme.textOnSurfaceVariant, 0.6)
                hatched: true
                rising: true
            }
            Label {
                textFormat: Text.PlainText
                text: card.partialText
                font.pixelSize: Theme.labelSmall
                color: Theme.textOnSurfaceVariant
            }
        }

        ChartPlot {
            id: plot
            objectName: card.movement ? "movementPlot" : "mrrPlot"
            Layout.fillWidth: true
            Layout.fillHeight: true
            chartData: card.chartData
            kind: card.kind
            mirrored: I18n.rightToLeft
            font.family: Theme.fontFamily
            font.pixelSize: Theme.labelSmall
            accentColor: Theme.primary
            gainColor: Theme.statusPalette.good
            lossColor: Theme.statusPalette.bad
            gridColor: Theme.withAlpha(Theme.outlineVariant, 0.7)
            axisTextColor: Theme.textOnSurfaceVariant
            textColor: Theme.textOnSurface
            surfaceColor: Theme.surface

            MouseArea {
                id: hover
                objectName: "chartHover"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                cursorShape: card.explain !== null && plot.current >= 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                onPositionChanged: (mouse) => plot.current = plot.monthAt(mouse.x)
                onEntered: plot.current = plot.monthAt(mouseX)
                onExited: if (!card.activeFocus) plot.current = -1
            }
            TapHandler {
                objectName: "chartTap"
                enabled: card.explain !== null
                onTapped: (point) => card.openMonth(plot.monthAt(point.position.x),
                                                    plot.partAt(point.position.x, point.position.y))
            }

            // The highlighted month's figures beside its point, kept inside the plot.
            Rectangle {
                id: tip
                objectName: "chartTip"
                visible: plot.current >= 0
                readonly property real gap: 12
                readonly property bool before: plot.currentPoint.x + gap + width > plot.width
                x: Math.max(0, before ? plot.currentPoint.x - gap - width : plot.currentPoint.x + gap)
                y: Math.max(0, Math.min(plot.height - height, plot.currentPoint.y - height / 2))
                width: tipTexts.implicitWidth + 16
                height: tipTexts.implicitHeight + 12
                radius: 6
                color: Theme.inverseSurface

                GridLayout {
                    id: tipTexts
                    anchors.centerIn: parent
                    columns: 2
                    rowSpacing: 1
                    columnSpacing: 8
                    Label {
                        objectName: "chartTipMonth"
                        Layout.columnSpan: 2
                        textFormat: Text.PlainText
                        text: plot.currentMonth
                        font.pixelSize: Theme.bodySmall
                        font.weight: 700
                        color: Theme.textOnInverseSurface
                    }
                    Repeater {
                        model: card.movement
                               ? [[I18n.tr("New"), plot.currentNew], [I18n.tr("Expansion"), plot.currentExpansion],
                                  [I18n.tr("Contraction"), plot.currentContraction], [I18n.tr("Churned"), plot.currentChurned]]
                               : [[I18n.tr("MRR"), plot.currentMrr], [I18n.tr("Customers"), plot.currentCustomers]]
                        delegate: Label {
                            required property var modelData
                            required property int index
                            Layout.row: 1 + index
                            Layout.column: 0
                            textFormat: Text.PlainText
                            text: modelData[0]
                            font.pixelSize: Theme.bodySmall
                            color: Theme.textOnInverseSurface
                        }
                    }
                    Repeater {
                        model: card.movement
                               ? [plot.currentNew, plot.currentExpansion, plot.currentContraction, plot.currentChurned]
                               : [plot.currentMrr, plot.currentCustomers]
                        delegate: Label {
                            required property var modelData
                            required property int index
                            objectName: "chartTipValue"
                            Layout.row: 1 + index
                            Layout.column: 1
                            Layout.alignment: Qt.AlignRight
                            textFormat: Text.PlainText
                            text: modelData
                            font.pixelSize: Theme.bodySmall
                            font.weight: 600
                            color: Theme.textOnInverseSurface
                        }
                    }
                }
            }
        }
    }
}
