import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Media
import Velanto.Ui

// The chart window. Let it fill the editor screen; it shows itself while its `editor` is open.
Loader {
    id: root

    required property MediaChartEditor editor
    readonly property ChartLogic chart: editor.chart

    active: editor.open
    sourceComponent: Rectangle {
        color: Theme.scrim

        PointerBlocker {
            onClicked: root.editor.hide()
        }
        Panel {
            anchors.centerIn: parent
            width: Math.min(1320, parent.width - 2 * Theme.gapHuge)
            height: Math.min(880, parent.height - 2 * Theme.gapLarge)

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gapLarge
                spacing: Theme.gapSmall

                RowLayout {
                    spacing: Theme.gapLarge

                    Heading {
                        Layout.fillWidth: true
                        text: Str.pick("Grafik", "Chart")
                    }
                    ChartToolbar {
                        Layout.fillWidth: false
                        visible: root.chart.interactable
                        chart: root.chart
                    }
                    IconButton {
                        text: Str.pick("Kapat", "Close")
                        icon.name: "close"
                        onClicked: root.editor.hide()
                    }
                }
                Chart {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    chart: root.chart

                    EmptyState {
                        anchors.centerIn: parent
                        width: 320
                        visible: root.chart.interactable && root.chart.pieces.count === 0
                        iconName: "insert_chart"
                        title: Str.pick("Grafik boş", "The chart is empty")
                        text: Str.pick("\"Değer Ekle\" ile başlayın.", "Start with \"Add Value\".")
                    }
                }
                RowLayout {
                    spacing: Theme.gap

                    AppTextField {
                        Layout.preferredWidth: 300
                        enabled: root.chart.interactable
                        placeholderText: Str.pick("Açıklama", "Description")
                        text: root.editor.description
                        onTextEdited: root.editor.editDescription(text)
                    }
                    Item {
                        Layout.fillWidth: true

                        ChartColorChooser {
                            anchors.centerIn: parent
                            chart: root.chart
                        }
                    }
                    AppButton {
                        text: Str.pick("İptal", "Cancel")
                        onClicked: root.editor.cancel()
                    }
                    AppButton {
                        visible: root.editor.offersSaving
                        enabled: root.editor.changed
                        accent: true
                        text: Str.save
                        onClicked: root.editor.saveAndClose()
                    }
                }
            }
        }
    }
}
