import QtQuick
import Velanto.Editor

// Dragging here moves the element or, with `edges`, resizes it.
MouseArea {
    id: root

    required property RuntimeEditorElement element
    // The card, in whose pixels the drag is measured.
    required property Item area
    property int edges: 0
    property point pressedAt
    property bool dragging: false

    signal grabbed

    function finish() {
        if (dragging)
            element?.endDrag();
        dragging = false;
    }

    onPressed: mouse => {
        forceActiveFocus();
        pressedAt = mapToItem(null, mouse.x, mouse.y);
        element.beginDrag(mapToItem(area, mouse.x, mouse.y));
        grabbed();
    }
    onPositionChanged: mouse => {
        // A click that slips a little is no drag.
        const pointer = mapToItem(null, mouse.x, mouse.y);
        if (Math.hypot(pointer.x - pressedAt.x, pointer.y - pressedAt.y) > 3)
            dragging = true;
        if (dragging)
            element?.dragTo(mapToItem(area, mouse.x, mouse.y), edges);
    }
    onReleased: finish()
    onCanceled: finish()
}
