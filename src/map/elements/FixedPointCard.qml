import QtQuick
import Velanto.Ui

// A fixed point: its name, or else its picture, or else only a star.
MapAnchor {
    id: root

    required property string iconName
    required property var picture

    MapCard {
        title: root.title
        iconName: root.iconName
        picture: root.picture
        fontSize: 18
        stemLength: 22
        enabled: false
    }

    MapDot {
        width: 14
        color: Theme.panel
        border.width: 2
    }
}
