import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Media
import Velanto.Ui

// The kind, the interval count and the command that adds a piece.
RowLayout {
    id: root

    required property ChartLogic chart

    spacing: Theme.gap

    SegmentedControl {
        Layout.fillWidth: false
        model: [Str.pick("Çizgi", "Line"), Str.pick("Sütun", "Bar"), Str.pick("Pasta", "Pie")]
        currentIndex: root.chart.kind
        onActivated: index => root.chart.setKind(index)
    }
    Caption {
        id: intervals
        visible: root.chart.kind !== ChartLogic.Pie
        text: Str.pick("Aralık sayısı", "Intervals")
        Accessible.ignored: true
    }
    AppTextField {
        Layout.preferredWidth: 60
        visible: intervals.visible
        text: root.chart.intervalCount
        validator: RegularExpressionValidator {
            regularExpression: /-?\d{0,3}/
        }
        Accessible.name: intervals.text
        onTextEdited: root.chart.editIntervalCount(text)
        onEditingFinished: text = Qt.binding(() => root.chart.intervalCount)
    }
    AppButton {
        text: Str.pick("Değer Ekle", "Add Value")
        icon.name: "add"
        onClicked: root.chart.addPiece()
    }
}
