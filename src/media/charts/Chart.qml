import QtQuick
import Velanto.Media
import Velanto.Ui

// A chart, laid out at one size and scaled as a whole to fit.
Item {
    id: root

    required property ChartLogic chart

    Item {
        anchors.centerIn: parent
        width: 1280
        height: 720
        scale: Math.min(root.width / width, root.height / height)
        visible: root.chart.loaded

        Loader {
            anchors.fill: parent
            active: root.chart.kind !== ChartLogic.Pie
            sourceComponent: ChartAxes {
                chart: root.chart
            }
        }
        Loader {
            anchors.fill: parent
            active: root.chart.kind === ChartLogic.Pie
            sourceComponent: ChartPie {
                chart: root.chart
            }
        }
    }
}
