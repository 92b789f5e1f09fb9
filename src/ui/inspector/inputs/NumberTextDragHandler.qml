import QtQuick
import Velanto.Ui

// Turns a sideways drag over its parent into changes of a number.
MouseArea {
    required property InspectNumberInput number
    property real startX

    anchors.fill: parent
    visible: number.interactable
    preventStealing: true
    cursorShape: Qt.SizeHorCursor
    onPressed: mouse => {
        startX = mouse.x;
        number.beginDrag();
    }
    onPositionChanged: mouse => number.dragBy(mouse.x - startX)
    onReleased: number.endDrag()
    onCanceled: number.endDrag()
}
