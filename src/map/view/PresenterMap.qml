import QtQuick
import Velanto.Map
import Velanto.Ui

// The presenter's map with its cards, labels, legend and attribution.
PresenterMapView {
    id: root

    // Cards are measured for a canvas of 1920 x 1080, and so is the room above the legend.
    readonly property real canvasScale: Math.max(0.001, Math.min(width / 1920, height / 1080))
    property real legendTopMargin: 116

    objectName: "map"

    Repeater {
        model: root.icons

        MapIconView {
            canvasScale: root.canvasScale
        }
    }

    Repeater {
        model: root.elements.frames

        MapFrame {
            canvasScale: root.canvasScale
        }
    }

    Repeater {
        model: root.elements.fixedCards

        FixedPointCard {
            canvasScale: root.canvasScale
        }
    }

    Repeater {
        model: root.elements.stopLabels

        StopLabel {
            canvasScale: root.canvasScale
            onPictureClicked: root.elements.stopLabels.clickPicture(index)
        }
    }

    Repeater {
        model: root.elements.pointCards

        PointCard {
            canvasScale: root.canvasScale
            onPictureClicked: root.elements.pointCards.clickPicture(index)
        }
    }

    MapLegend {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: root.legendTopMargin * root.canvasScale
        anchors.rightMargin: 28 * root.canvasScale
        scale: root.canvasScale
        transformOrigin: Item.TopRight
        rows: root.elements.legend
    }

    // Clear of the header above, the caption in the middle below, and the attribution.
    BaseMapNotice {
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        widest: Math.max(parent.width * 0.5, parent.width - 280)
        map: root
    }

    CopyrightWindow {
        id: attribution
        map: root
    }

    ZoomTestWindow {
        anchors.right: attribution.left
        anchors.rightMargin: Theme.gap
        map: root
    }
}
