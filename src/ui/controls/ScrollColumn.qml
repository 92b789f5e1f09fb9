import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velanto.Ui

// A column layout that scrolls when it is taller than its place.
Flickable {
    id: root

    default property alias content: column.data
    property alias spacing: column.spacing
    readonly property alias naturalWidth: column.implicitWidth
    property real padding: 0

    implicitHeight: contentHeight
    contentHeight: column.implicitHeight + 2 * padding
    clip: true
    interactive: contentHeight > height
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    T.ScrollBar.vertical: AppScrollBar {
    }

    ColumnLayout {
        id: column
        x: root.padding
        y: root.padding
        width: root.width - 2 * root.padding
        spacing: Theme.gap
    }
}
