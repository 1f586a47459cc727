pragma Singleton
import QtQuick
import Tallyrise.App

// The look shared by every screen: the brand scheme for the system's light or
// dark setting, the status colours, radii, sizes and type styles. Colours
// glide to their new values when the system switches between light and dark.
Item {
    id: theme

    readonly property bool dark: SystemTheme.dark
    // Whether Material's effects are drawn: popups' shadows and the ripple of
    // round buttons. Qt's software renderer (the program's graphics path under
    // Wine) cannot draw the shader behind a shadow, which takes the popup's
    // background with it, and draws a round button's ripple in the window's
    // corner; the window turns the effects off there.
    property bool effects: true
    readonly property SchemeColors schemes: SchemeColors {}
    readonly property ColorScheme scheme: dark ? schemes.dark : schemes.light

    // --- Colour roles -----------------------------------------------------
    property color primary: scheme.primary
    property color textOnPrimary: scheme.textOnPrimary
    property color primaryContainer: scheme.primaryContainer
    property color textOnPrimaryContainer: scheme.textOnPrimaryContainer
    property color secondaryContainer: scheme.secondaryContainer
    property color textOnSecondaryContainer: scheme.textOnSecondaryContainer
    property color surface: scheme.surface
    property color textOnSurface: scheme.textOnSurface
    property color textOnSurfaceVariant: scheme.textOnSurfaceVariant
    property color surfaceContainerHigh: scheme.surfaceContainerHigh
    property color inverseSurface: scheme.inverseSurface
    property color textOnInverseSurface: scheme.textOnInverseSurface
    property color inversePrimary: scheme.inversePrimary
    property color outline: scheme.outline
    property color outlineVariant: scheme.outlineVariant
    property color error: scheme.error
    property color windowBackground: scheme.background

    // The brand blue of the mark and of low findings, the same in both themes.
    readonly property color brand: "#0681AE"

    readonly property StatusPalette statusPalette: StatusPalette { dark: theme.dark }
    readonly property HeatPalette heatPalette: HeatPalette { dark: theme.dark }

    Behavior on primary { ColorAnimation { duration: theme.fade } }
    Behavior on textOnPrimary { ColorAnimation { duration: theme.fade } }
    Behavior on primaryContainer { ColorAnimation { duration: theme.fade } }
    Behavior on textOnPrimaryContainer { ColorAnimation { duration: theme.fade } }
    Behavior on secondaryContainer { ColorAnimation { duration: theme.fade } }
    Behavior on textOnSecondaryContainer { ColorAnimation { duration: theme.fade } }
    Behavior on surface { ColorAnimation { duration: theme.fade } }
    Behavior on textOnSurface { ColorAnimation { duration: theme.fade } }
    Behavior on textOnSurfaceVariant { ColorAnimation { duration: theme.fade } }
    Behavior on surfaceContainerHigh { ColorAnimation { duration: theme.fade } }
    Behavior on inverseSurface { ColorAnimation { duration: theme.fade } }
    Behavior on textOnInverseSurface { ColorAnimation { duration: theme.fade } }
    Behavior on inversePrimary { ColorAnimation { duration: theme.fade } }
    Behavior on outline { ColorAnimation { duration: theme.fade } }
    Behavior on outlineVariant { ColorAnimation { duration: theme.fade } }
    Behavior on error { ColorAnimation { duration: theme.fade } }
    Behavior on windowBackground { ColorAnimation { duration: theme.fade } }

    // --- Shapes and sizes --------------------------------------------------
    readonly property int fade: 200
    readonly property int cardRadius: 14
    readonly property int controlRadius: 10
    readonly property int minControlSize: 48
    readonly property int wideLayoutWidth: 980
    readonly property int inputColumnWidth: 440

    // --- Type styles (pixel sizes) ----------------------------------------
    // The face chain of the interface language: Latin text in the brand face,
    // the language's own script in a face that shapes it.
    readonly property string fontFamily: AppFonts.familyFor(I18n.language)
    readonly property int headlineSmall: 24
    readonly property int titleLarge: 22
    readonly property int titleMedium: 16
    readonly property int titleSmall: 14
    readonly property int bodyLarge: 16
    readonly property int bodyMedium: 14
    readonly property int bodySmall: 12
    readonly property int labelSmall: 11

    function withAlpha(color, alpha) {
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }

    // Colour of a finding's marker by severity name.
    function severityColor(severity) {
        switch (severity) {
        case "high": return statusPalette.bad
        case "medium": return statusPalette.warn
        case "low": return brand
        default: return outline
        }
    }

    // Colour of a metric card's value by tone name; neutral keeps the text colour.
    function toneColor(tone) {
        switch (tone) {
        case "good": return statusPalette.good
        case "warn": return statusPalette.warn
        case "bad": return statusPalette.bad
        default: return textOnSurface
        }
    }
}
