import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// Revert, save on this device, and save to the server.
RowLayout {
    id: root

    required property SavePresentationButton device
    required property SaveToServerButton server

    Layout.fillWidth: false
    spacing: Theme.gapTiny

    IconButton {
        visible: root.server.unsaved
        icon.name: "restore"
        text: Str.pick("Sunucudaki haline döndür", "Revert to the saved version")
        onClicked: root.server.onRevertClicked()
    }
    IconButton {
        enabled: root.device.unsaved
        icon.name: "save"
        icon.color: enabled ? "cyan" : Theme.icon
        text: Str.pick("Bu cihaza kaydet (Ctrl+S)", "Save on this device (Ctrl+S)")
        onClicked: root.device.actButtonPress()

        Shine {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.radius - anchors.margins
            visible: parent.enabled
        }

        Behavior on icon.color  {
            ColorAnimation {
                duration: 300
            }
        }
    }
    AppButton {
        enabled: root.server.unsaved
        icon.name: "cloud_upload"
        icon.color: enabled ? pulse.color : Theme.text
        text: Str.pick("Sunucuya Kaydet", "Save to Server")
        help: Str.pick("Değişiklikleri ve dosyaları sunucuya gönder", "Send the changes and their files to the server")
        onClicked: root.server.onSaveToServerClicked()

        // Holds the warning colour, and in each of the shine's bursts dips to the text's colour and back.
        ImageColorAnimator {
            id: pulse
            enabled: root.server.unsaved
            colors: [Theme.warning, Theme.text]
            time: EffectBursts.burstSeconds / 2
        }
        Shine {
            anchors.fill: parent
            anchors.margins: 2
            radius: Theme.radius - anchors.margins
            visible: parent.enabled
        }
    }
}
