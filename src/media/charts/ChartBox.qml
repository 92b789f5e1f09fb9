import QtQuick
import Velanto.Media
import Velanto.Ui

// A chart in the media viewer.
Rectangle {
    id: root

    required property ChartView element

    radius: Theme.panelRadius
    color: Theme.panel

    Chart {
        anchors.fill: parent
        anchors.topMargin: Theme.gapHuge
        anchors.bottomMargin: title.height
        chart: root.element.chart
    }
    MediaTitle {
        id: title
        anchors.bottom: parent.bottom
        width: parent.width
        radius: root.radius
        text: root.element.title
    }
}
