import QtQuick
import QtQuick.Shapes
import Velanto.Core
import Velanto.Geodata
import Velanto.Ui

// A sketch of what an import will leave on the map.
Item {
    id: root

    required property ImportPresetPreviewController preview
    readonly property int sceneCount: preview.sceneCaption ? 2 : 1

    implicitHeight: 200

    Row {
        spacing: Theme.gapSmall

        Repeater {
            model: root.sceneCount

            Rectangle {
                width: (root.width - Theme.gapSmall * (root.sceneCount - 1)) / root.sceneCount
                height: root.height
                radius: Theme.radius
                color: Theme.background
                border.color: Theme.border

                Caption {
                    x: Theme.gapSmall
                    y: Theme.gapSmall
                    text: root.preview.sceneCaption
                }
            }
        }
    }
    Icon {
        anchors.centerIn: parent
        visible: root.preview.symbols.length === 0
        name: "map"
        size: 48
        opacity: Theme.disabledOpacity
    }
    Repeater {
        model: root.preview.polygonFills.length

        Shape {
            id: polygon

            required property int index

            x: root.width * (0.25 + index / 2)
            y: root.height * 0.54

            ShapePath {
                fillColor: root.preview.polygonFills[polygon.index] ?? "transparent"
                strokeColor: root.preview.polygonOutlines[polygon.index] ?? "transparent"
                strokeWidth: 2

                PathSvg {
                    path: "M -54 -30 L 4 -54 L 56 -26 L 46 44 L -40 50 Z"
                }
            }
        }
    }
    Repeater {
        model: root.preview.symbols

        Icon {
            required property var modelData

            x: root.width * modelData.place.x - width / 2
            y: root.height * modelData.place.y - height / 2
            name: modelData.icon || "circle"
            size: modelData.icon ? 26 : 12
            color: modelData.color
        }
    }
    Repeater {
        model: root.preview.legend.length

        Row {
            id: legendRow

            required property int index

            x: root.width * (index + 1) / 2 - width - Theme.gap
            y: root.height - height - Theme.gapSmall
            spacing: Theme.gapTiny

            Icon {
                anchors.verticalCenter: parent.verticalCenter
                name: "circle"
                size: 10
                color: root.preview.legend[legendRow.index] ?? "transparent"
            }
            Caption {
                text: Str.pick("Dosya ", "File ") + (legendRow.index + 1)
            }
        }
    }
}
