import QtQuick
import Velanto.Ui

// A label that a double click turns into a field. A click elsewhere or a right click turns it back.
BodyText {
    id: root

    readonly property bool editing: field.visible
    readonly property real doubleClickSeconds: 0.2
    property real secondsSinceClick: Infinity

    function showInputField() {
        field.text = text;
        field.visible = true;
        field.forceActiveFocus();
        field.selectAll();
    }

    function hideInputField() {
        if (!editing)
            return;
        field.visible = false;
        text = field.text;
    }

    MouseArea {
        anchors.fill: parent
        onPressed: {
            if (root.secondsSinceClick < root.doubleClickSeconds)
                root.showInputField();
            else
                root.secondsSinceClick = 0;
        }
    }
    FrameTicker {
        enabled: root.secondsSinceClick < root.doubleClickSeconds
        onTicked: seconds => root.secondsSinceClick += seconds
    }
    AppTextField {
        id: field
        anchors.fill: parent
        visible: false
        leftPadding: 0
        rightPadding: 0
        font: root.font
        color: root.color
        horizontalAlignment: root.horizontalAlignment
        Accessible.name: root.text
        onAccepted: root.hideInputField()

        DismissWatcher {
            onPressedBeside: root.hideInputField()
            onRightPressed: root.hideInputField()
        }
    }
}
