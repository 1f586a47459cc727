pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// The headline cards in a wrapping grid: 2 per row up to 700 pixels, else 4
// when their number is a multiple of 4 and 3 otherwise. A value's colour
// follows its tone, with an icon beside it so the tone does not rest on
// colour alone.
Flow {
    id: grid
    // The report's cards (CardRecord): label, value, tone and judged.
    required property ViewList cards
    // Named under the headline card's value: the one currency of the
    // counted rows, or that there are several; neither when both are empty.
    property string currency: ""
    property bool severalCurrencies: false
    // The panel a card's figure opens in; a card whose figure opens nothing
    // is no button.
    property ExplainPanel explain: null
    signal explainOpened(Item opener)
    readonly property int perRow: width <= 700 ? 2 : (cards.count % 4 === 0 ? 4 : 3)
    readonly property real cardWidth: Math.floor((width - (perRow - 1) * spacing) / perRow)

    objectName: "metricCards"
    spacing: 8

    Repeater {
        model: grid.cards
        delegate: AppCard {
            id: card
            required property int index
            required property string label
            required property string value
            required property string tone
            readonly property string currencyText: index !== 0 ? ""
                                                   : grid.severalCurrencies ? I18n.tr("Several currencies") : grid.currency
            required property bool judged
            readonly property bool opens: grid.explain !== null && grid.explain.cardOpens(index)
            function activate() {
                if (grid.explain.openCard(index))
                    grid.explainOpened(card)
            }
            objectName: "metricCard"
            width: grid.cardWidth
            padding: 14
            activeFocusOnTab: opens
            Accessible.role: opens ? Accessible.Button : Accessible.StaticText
            Accessible.name: I18n.tr(label) + ": " + value + (currencyText !== "" ? " " + currencyText : "")
            Accessible.description: opens ? I18n.tr("Opens the customers behind this figure") : ""
            Accessible.onPressAction: if (opens) activate()
            Keys.onReturnPressed: activate()
            Keys.onEnterPressed: activate()
            Keys.onSpacePressed: activate()
            HoverHandler {
                enabled: card.opens
                cursorShape: Qt.PointingHandCursor
            }
            TapHandler {
                enabled: card.opens
                onTapped: card.activate()
            }
            FocusRing { owner: card }

            ColumnLayout {
                width: parent.width
                spacing: 6
                Label {
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: I18n.tr(card.label)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font.pixelSize: Theme.bodySmall
                    color: Theme.textOnSurfaceVariant
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    Label {
                        horizontalAlignment: Text.AlignLeft
                        objectName: "metricValue"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 30
                        textFormat: Text.PlainText
                        text: card.value
                        font.pixelSize: 22
                        font.weight: 700
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 10
                        verticalAlignment: Text.AlignVCenter
                        color: card.judged ? Theme.toneColor(card.tone) : Theme.textOnSurface
                    }
                    AppIcon {
                        objectName: "toneIcon"
                        visible: card.judged && card.tone !== "neutral"
                        glyph: card.tone === "good" ? "check"
                              : card.tone === "warn" ? "warning_amber" : "error_outline"
                        size: 18
                        color: Theme.toneColor(card.tone)
                    }
                }
                Label {
                    objectName: "metricCurrency"
                    visible: card.currencyText !== ""
                    horizontalAlignment: Text.AlignLeft
                    Layout.fillWidth: true
                    textFormat: Text.PlainText
                    text: card.currencyText
                    elide: Text.ElideRight
                    font.pixelSize: Theme.bodySmall
                    color: Theme.textOnSurfaceVariant
                }
            }
        }
    }
}
