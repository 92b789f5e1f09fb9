import QtQuick
import Velanto.Core

// Goes inside the ListView of a scene or group column: scrolls it by the wheel, and when the column asks.
WheelHandler {
    id: scroller

    required property ListView view
    required property RowColumn column
    readonly property real sharePerNotch: 0.1
    readonly property real anglePerNotch: 120
    readonly property Connections requests: Connections {
        function onScrollRequested(row) {
            scroller.view.forceLayout();
            scroller.view.positionViewAtIndex(row, ListView.Center);
        }

        target: scroller.column
    }

    acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
    target: null

    onWheel: event => {
        const range = Math.max(0, view.contentHeight - view.height);
        // In a very long list a notch still skips no row.
        const step = Math.min(range * sharePerNotch, view.height);
        const wanted = view.contentY - step * event.angleDelta.y / anglePerNotch;
        view.contentY = Math.max(view.originY, Math.min(wanted, view.originY + range));
    }
}
