import QtQuick
import QtQuick.Layouts

// A row of pictures that fades in, and out to either side.
RowLayout {
    id: root

    property real restingX: 0
    readonly property Component imageTemplate: ImageContentElement {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }

    function addImage() {
        return imageTemplate.createObject(root);
    }
    function fadeIn() {
        state = "";
    }
    function fadeOutLeft() {
        state = "left";
    }
    function fadeOutRight() {
        state = "right";
    }

    x: restingX + (state === "left" ? -width : state === "right" ? width : 0)
    opacity: state === "" ? 1 : 0
    states: [
        State {
            name: "left"
        },
        State {
            name: "right"
        }
    ]

    Behavior on x  {
        NumberAnimation {
        }
    }
    Behavior on opacity  {
        NumberAnimation {
        }
    }
}
