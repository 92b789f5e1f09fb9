import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Ui

// A job's message, its bar and the button that stops it.
Panel {
    id: root

    property string message
    property string info
    property real fill: 0
    property color fillColor: Theme.accent
    property bool cancellable: false

    signal cancelled

    anchors.centerIn: parent
    width: 440
    height: column.implicitHeight + 2 * Theme.gapHuge

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.gapHuge
        spacing: Theme.gapLarge

        RowLayout {
            spacing: Theme.gapLarge

            Spinner {
                size: 28
            }
            ColumnLayout {
                spacing: Theme.gapTiny

                Heading {
                    Layout.fillWidth: true
                    text: root.message
                    wrapMode: Text.Wrap
                }
                Caption {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.info
                    wrapMode: Text.Wrap
                    maximumLineCount: 6
                }
            }
        }
        ProgressLine {
            Layout.fillWidth: true
            visible: root.fill > 0
            value: root.fill
            fillColor: root.fillColor
        }
        AppButton {
            Layout.alignment: Qt.AlignRight
            visible: root.cancellable
            text: Str.pick("İptal", "Cancel")
            onClicked: root.cancelled()
        }
    }
}
