import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Geodata
import Velanto.Ui

// The services of the geodata catalogue, each with a box to tick.
DialogFrame {
    id: root

    readonly property KatmanListesi catalogue: item as KatmanListesi

    panelWidth: 640

    AppListView {
        Layout.fillWidth: true
        Layout.preferredHeight: 400
        model: root.catalogue.services

        Spinner {
            anchors.centerIn: parent
            visible: root.catalogue.loading
        }
        EmptyState {
            anchors.centerIn: parent
            width: 360
            visible: !root.catalogue.loading && root.catalogue.services.count === 0
            iconName: root.catalogue.failed ? "cloud_off" : "layers"
            title: root.catalogue.failed ? Str.pick("Servis kataloğu alınamadı", "The service catalogue is not available") : Str.pick("Katalogda servis yok", "The catalogue lists no services")
            text: root.catalogue.failed ? Str.pick("Bağlantınızı ve ayar dosyasındaki CatalogueAddress değerini denetleyin.", "Check your connection, and CatalogueAddress in the settings file.") : Str.pick("Daha sonra yeniden deneyin.", "Try again later.")
        }

        delegate: ListRow {
            required property KatmanListeKutusu item

            width: ListView.view.width
            text: item.name
            subtitle: item.summary
            subtitleLines: 3
            icon.name: item.ticked ? "check_box" : "check_box_outline_blank"
            icon.color: item.ticked ? Theme.accent : Theme.dimText
            Accessible.checkable: true
            Accessible.checked: item.ticked
            onClicked: item.ticked = !item.ticked
        }
    }
}
