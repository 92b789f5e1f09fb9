import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Storage
import Velanto.Ui

DialogFrame {
    id: root

    panelWidth: 520

    AppListView {
        id: list
        Layout.fillWidth: true
        Layout.preferredHeight: 240
        model: root.item ? root.item.rows : null

        delegate: ListRow {
            id: row

            required property UploadView item

            width: list.width
            text: item ? item.nameText : ""
            detail: item ? item.sizeText : ""
            icon.name: "insert_drive_file"

            IconButton {
                text: Str.pick("Yüklemeyi iptal et", "Cancel upload")
                icon.name: "cancel"
                onClicked: row.item.cancel()
            }
        }

        EmptyState {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gapHuge
            visible: list.count === 0
            iconName: "cloud_done"
            title: Str.pick("Bekleyen yükleme yok", "No uploads waiting")
            text: Str.pick("Eklediğiniz resim ve videolar sunucuya gönderilene kadar burada görünür.", "Pictures and videos that you add are listed here until they are on the server.")
        }
    }
}
