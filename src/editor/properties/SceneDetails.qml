import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Velanto.Editor
import Velanto.Ui

// The open scene's name, description and notes, each with its edit button.
T.Popup {
    id: root

    property alias modules: lines.model

    implicitWidth: 400
    implicitHeight: implicitContentHeight + 2 * padding
    padding: Theme.gap
    margins: Theme.gapSmall
    modal: true
    dim: false
    focus: true

    background: Panel {
        InputClaim {
            active: root.visible
        }
    }
    contentItem: Column {
        spacing: Theme.gapSmall

        Repeater {
            id: lines

            RowLayout {
                id: line

                required property int index
                required property SceneDetailModule modelData

                width: root.availableWidth

                BodyText {
                    Layout.fillWidth: true
                    text: line.modelData.text
                    font: line.index === 0 ? Theme.strongFont : Theme.bodyFont
                    wrapMode: Text.Wrap
                    maximumLineCount: 10
                }
                IconButton {
                    Layout.alignment: Qt.AlignTop
                    icon.name: "edit"
                    iconSize: 16
                    text: line.modelData.editTitle
                    onClicked: {
                        root.close();
                        line.modelData.tiklandi_duzenle();
                    }
                }
            }
        }
    }
}
