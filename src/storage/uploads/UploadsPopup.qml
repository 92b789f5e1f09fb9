import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velanto.Core
import Velanto.Storage
import Velanto.Ui

T.Popup {
    id: root

    required property UploadsWindow uploads

    width: 400
    height: 340
    margins: Theme.gapSmall
    padding: Theme.gap
    modal: true
    focus: true
    visible: uploads.open
    onClosed: uploads.close()

    background: Panel {
    }
    contentItem: ColumnLayout {
        spacing: Theme.gapSmall

        RowLayout {
            Heading {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.gapSmall
                text: Str.pick("Yüklemeler", "Uploads")
            }
            IconButton {
                text: Str.pick("Kapat", "Close")
                icon.name: "close"
                onClicked: root.uploads.close()
            }
        }
        AppListView {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.uploads.rows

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
}
