import QtQuick
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// Where a team-mate's row is dropped to be copied. It takes no pointer input of its own.
Item {
    id: root

    required property PresentationDragHandler dragging
    readonly property bool show: dragging.box !== null

    objectName: "dropZone"
    visible: opacity > 0
    opacity: show ? 1 : 0

    Behavior on opacity  {
        NumberAnimation {
            duration: root.show ? 300 : 400
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.panelRadius
        color: Qt.tint(Theme.glass, Qt.alpha(Theme.accent, root.dragging.overZone ? 0.7 : 0.4))
        border.color: Theme.accent
        border.width: 2
        scale: root.dragging.overZone ? 0.95 : 1

        Behavior on color  {
            ColorAnimation {
                duration: 300
            }
        }
        Behavior on scale  {
            NumberAnimation {
                duration: 200
            }
        }

        Column {
            anchors.centerIn: parent
            spacing: Theme.gapSmall

            Icon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "library_add"
                size: 36
                color: Theme.text
            }
            Heading {
                text: Str.pick("Sunumlarınıza kopyalamak için buraya bırakın", "Drop here to copy it to your presentations")
            }
        }
    }
}
