import QtQuick
import Velanto.Ui

// A transform that keeps an item turning about its vertical axis: `transform: Rotate { item: ... }`.
Rotation {
    required property Item item
    readonly property TurnAround turn: TurnAround {
        enabled: item.visible
    }

    origin.x: item.width / 2
    axis: Qt.vector3d(0, 1, 0)
    angle: turn.angle
}
