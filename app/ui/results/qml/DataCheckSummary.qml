import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tallyrise.App
import Tallyrise.Theme

// One line under the cards saying what the data check found: rows counted of
// rows read, the rows left out with their main reason, the currency (or the
// currencies when several), the last date. Activating it opens the full check.
AbstractButton {
    id: line
    required property DataCheckModel check
    // The one currency of the amounts, when the file names one; several are in the check.
    property string currency
    readonly property string summary: {
        if (!check.available)
            return ""
        let parts = [I18n.tr("{used} of {read} rows counted", {used: check.rowsUsed, read: check.rowsRead})]
        if (check.rowsLeftOut > 0)
            parts.push(I18n.tr("{count} left out, mostly: {reason}",
                               {count: check.rowsLeftOut, reason: I18n.tr(check.mainReason)}))
        if (check.currencies !== "")
            parts.push(I18n.tr("Currencies: {currencies}", {currencies: check.currencies}))
        else if (currency !== "")
            parts.push(I18n.tr("Currency: {currency}", {currency: currency}))
        if (check.lastDate !== "")
            parts.push(I18n.tr("Last date: {date}", {date: check.lastDate}))
        return parts.join(" · ")
    }

    signal openRequested()

    objectName: "dataCheckLine"
    visible: check.available
    implicitHeight: Math.max(Theme.minControlSize, implicitContentHeight + topPadding + bottomPadding)
    padding: 6
    focusPolicy: Qt.StrongFocus
    onClicked: openRequested()
    Accessible.role: Accessible.Button
    Accessible.name: I18n.tr("Data check") + ": " + summary

    background: Rectangle {
        radius: Theme.controlRadius
        color: line.down ? Theme.withAlpha(Theme.textOnSurface, 0.10)
                         : line.hovered ? Theme.withAlpha(Theme.textOnSurface, 0.05) : "transparent"
    }
    FocusRing { owner: line; gap: 0 }

    contentItem: RowLayout {
        spacing: 8
        AppIcon {
            glyph: line.check.rowsLeftOut > 0 ? "warning_amber" : "check"
            size: 18
            color: line.check.rowsLeftOut > 0 ? Theme.statusPalette.warn : Theme.textOnSurfaceVariant
        }
        Label {
            objectName: "dataCheckLineText"
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            text: line.summary
            wrapMode: Text.Wrap
            font.pixelSize: Theme.bodyMedium
            color: Theme.textOnSurfaceVariant
        }
        Label {
            textFormat: Text.PlainText
            text: I18n.tr("Data check")
            font.pixelSize: Theme.bodyMedium
            font.weight: 600
            color: Theme.primary
        }
    }
}
