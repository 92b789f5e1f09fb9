import QtQuick
import Velanto.Presenter
import Velanto.Ui

// A wedge of birds, the first at its tip.
Item {
    id: root

    required property BirdSceneAnimation item

    implicitWidth: 200
    implicitHeight: 200

    Repeater {
        model: 5

        Icon {
            id: bird

            required property int index
            readonly property int rank: Math.ceil(index / 2)

            x: 150 - rank * 60
            y: 80 + rank * (index % 2 ? 40 : -40)
            name: "chevron_right"
            size: 44
            color: Theme.panel

            transform: Scale {
                origin.y: bird.height / 2

                SequentialAnimation on yScale  {
                    running: root.item.fly[bird.index]
                    loops: Animation.Infinite
                    alwaysRunToEnd: true

                    NumberAnimation {
                        to: 0.4
                    }
                    NumberAnimation {
                        to: 1
                    }
                }
            }
        }
    }
}
