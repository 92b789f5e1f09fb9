import QtQuick
import Velanto.Media
import Velanto.Ui

// The media viewer. Let it fill the presenter screen above the map, and raise it above the rest of the
// screen while it is `fullScreen`.
Item {
    id: root

    required property MediaManagerController controller
    readonly property MediaManager manager: controller.manager
    readonly property bool fullScreen: manager.overlayShown

    Rectangle {
        anchors.fill: parent
        visible: opacity > 0
        color: "black"
        opacity: root.fullScreen ? 1 : root.controller.darkness
    }
    PointerBlocker {
        visible: root.fullScreen
    }
    AudienceCanvas {
        id: audience
        anchors.fill: parent
        visible: root.manager.open || root.fullScreen
        expand: true

        // Between the presenter's header and its description card.
        Item {
            id: place
            anchors.centerIn: parent
            anchors.verticalCenterOffset: root.fullScreen ? 0 : -42
            width: root.fullScreen ? parent.width : 1376
            height: root.fullScreen ? parent.height : 774

            Repeater {
                model: root.manager.elements

                MediaFrame {
                    width: place.width
                    height: place.height
                    screenSize: Qt.size(audience.canvas.width, audience.canvas.height)
                    onClicked: root.manager.toggleOverlayMode()
                }
            }
        }
        MediaManagerDotCreator {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: place.bottom
            anchors.topMargin: Theme.gapLarge
            visible: !root.fullScreen
            manager: root.manager
        }
    }
}
