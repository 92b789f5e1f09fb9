pragma Singleton
import QtQuick

// The colours, type and measures that every screen is drawn with.
QtObject {
    readonly property color background: "#12161C"
    readonly property color sidebar: "#171C22"
    readonly property color panel: "#1C2129"
    readonly property color raised: "#2A313C"
    readonly property color border: "#323A47"
    readonly property color text: "#E8ECF2"
    readonly property color dimText: Qt.alpha(text, 0.62)
    readonly property color icon: "#C5CDD9"
    readonly property color accent: "#0884FB"
    readonly property color accentText: "#FFFFFF"
    readonly property color selected: "#17385C"
    readonly property color success: "#2ECC9A"
    readonly property color warning: "#F2B04A"
    readonly property color danger: "#F0565B"

    // Laid over a surface, or over the map.
    readonly property color hoverTint: "#14FFFFFF"
    readonly property color pressTint: "#33000000"
    readonly property color scrim: "#99080A0E"
    readonly property color glass: Qt.alpha(panel, 0.93)
    readonly property real disabledOpacity: 0.38

    readonly property string fontFamily: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property int captionSize: 12
    readonly property int fontSize: 14
    readonly property int headingSize: 16
    readonly property int titleSize: 20
    readonly property font bodyFont: Qt.font({
            "family": fontFamily,
            "pixelSize": fontSize
        })
    readonly property font strongFont: Qt.font({
            "family": fontFamily,
            "pixelSize": fontSize,
            "weight": Font.DemiBold
        })

    readonly property int controlHeight: 36
    readonly property int barHeight: 56
    readonly property int iconSize: 20
    readonly property int radius: 8
    readonly property int panelRadius: 12
    readonly property int gapTiny: 4
    readonly property int gapSmall: 8
    readonly property int gap: 12
    readonly property int gapLarge: 16
    readonly property int gapHuge: 24

    readonly property int quickMs: 120
}
