import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Geodata
import Velanto.Ui

// The WFS connection window. Each step appears when the one above it has an answer.
DialogFrame {
    id: root

    readonly property WfsServiceConnector connector: item as WfsServiceConnector
    readonly property bool hasLayers: connector.layers.length > 0

    panelWidth: 720

    Column {
        id: steps

        Layout.fillWidth: true
        Layout.preferredHeight: 440
        spacing: Theme.gap

        RowLayout {
            width: parent.width
            spacing: Theme.gapSmall

            AppTextField {
                Layout.fillWidth: true
                iconName: "link"
                text: root.connector.address
                placeholderText: Str.pick("WFS servisinin adresi", "Address of the WFS service")
                onTextEdited: root.connector.address = text
                onAccepted: root.connector.fetchLayers()
            }
            IconButton {
                visible: root.connector.hasHistory
                text: Str.pick("Kullanılmış adresler", "Addresses used before")
                icon.name: "history"
                onClicked: root.connector.showHistory()

                InspectWindowTargetLocation {
                    x: parent.width
                    y: parent.height + Theme.gapTiny
                    targetName: "WFSHistoryWindow"
                }
            }
            AppButton {
                text: Str.pick("Katmanları Getir", "Get Layers")
                onClicked: root.connector.fetchLayers()
            }
        }
        Row {
            visible: root.hasLayers
            spacing: Theme.gapSmall

            DropDown {
                width: steps.width - format.width - parent.spacing
                Accessible.name: Str.pick("Katman", "Layer")
                model: root.connector.layers
                currentIndex: root.hasLayers ? root.connector.layerOption : -1
                onActivated: index => root.connector.chooseLayer(index)
            }
            DropDown {
                id: format

                width: 120
                Accessible.name: Str.pick("Çıktı biçimi", "Output format")
                model: root.connector.formats
                currentIndex: root.connector.formats.indexOf(root.connector.format)
                onActivated: root.connector.chooseFormat(currentText)
            }
        }
        Caption {
            visible: attributes.count > 0
            text: Str.pick("Özniteliklerin, oluşturulacak sahnelerde neyi dolduracağını seçin", "Choose what the attributes fill in the generated scenes")
        }
        AppListView {
            id: attributes

            width: parent.width
            height: steps.height - y
            model: root.connector.attributes

            EmptyState {
                anchors.centerIn: parent
                width: 360
                visible: attributes.count === 0
                iconName: "layers"
                text: root.hasLayers ? Str.pick("Özniteliklerini görmek için bir katman seçin.", "Choose a layer to see its attributes.") : Str.pick("Servisin adresini yazın ve katmanlarını getirin.", "Enter the service's address and get its layers.")
            }

            delegate: ListRow {
                id: row

                required property WfsAttributeAdaptorView item

                width: ListView.view.width
                text: item.name
                subtitle: item.sample
                help: item.sample
                onClicked: item.chooseTargets()

                AppButton {
                    Layout.maximumWidth: row.width / 2
                    implicitHeight: 28
                    text: row.item.label
                    color: row.item.color
                    textColor: Theme.background
                    onClicked: row.item.chooseTargets()
                }
            }
        }
    }
}
