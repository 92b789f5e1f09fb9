import QtQuick

// A small mark for a media box that swells and turns blue while it is selected.
Rectangle {
    id: root

    property bool selected: false

    implicitWidth: 14
    implicitHeight: 14
    radius: width / 2
    color: selected ? Qt.rgba(0, 0.3, 1, 1) : Qt.rgba(1, 1, 1, 0.7)
    scale: selected ? 1.5 : 1

    Behavior on scale  {
        id: swelling

        NumberAnimation {
            duration: 300
            easing.type: swelling.targetValue > 1 ? Easing.InBounce : Easing.OutBounce
        }
    }
}
