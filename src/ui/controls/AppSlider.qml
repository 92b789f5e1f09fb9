import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// A horizontal slider.
T.Slider {
    id: root

    // Replaces the plain track, for a slider that picks from a range of colours.
    property Gradient trackGradient: null

    implicitWidth: 160
    implicitHeight: Theme.controlHeight
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Rectangle {
        x: root.leftPadding
        y: (root.height - height) / 2
        width: root.availableWidth
        height: root.trackGradient ? 10 : 4
        radius: height / 2
        color: Theme.border
        gradient: root.trackGradient

        Rectangle {
            visible: !root.trackGradient
            width: root.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }
    handle: Rectangle {
        x: root.leftPadding + root.visualPosition * (root.availableWidth - width)
        y: (root.height - height) / 2
        width: 16
        height: 16
        radius: 8
        scale: root.pressed ? 1.25 : root.hovered ? 1.12 : 1
        color: Theme.accentText
        border.width: root.visualFocus ? 3 : 1
        border.color: root.visualFocus ? Theme.accent : Theme.border
    }
}
