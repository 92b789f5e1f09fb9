import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// The bar along the top of a screen. Its children are laid out in a row.
Panel {
    default property alias content: row.data
    property alias spacing: row.spacing

    implicitHeight: Theme.barHeight
    docked: true

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gapSmall
    }
    Divider {
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
