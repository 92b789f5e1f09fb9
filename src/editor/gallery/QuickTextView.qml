import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The quick text dialog. The field shows the text in the colours that the card will have.
DialogFrame {
    id: root

    readonly property BasicTextEditor box: item as BasicTextEditor

    component Picker: VisualView {
        Layout.fillWidth: true
        Layout.preferredWidth: 280
    }

    panelWidth: 640
    Component.onCompleted: field.forceActiveFocus()

    AppTextField {
        id: field

        objectName: "dialogInput"
        Layout.fillWidth: true
        Layout.preferredHeight: 2 * Theme.controlHeight
        font.family: Theme.fontFamily
        font.pixelSize: Theme.titleSize
        color: root.box.textColorPicker.color
        placeholderTextColor: Qt.alpha(color, 0.5)
        placeholderText: Str.pick("Kartın metnini yazın", "Type the card's text")
        text: root.box.text
        onTextEdited: root.box.editText(text)
        onAccepted: root.box.confirm()

        Binding {
            target: field.background
            property: "color"
            value: root.box.backgroundColorPicker.color
        }
    }
    GridLayout {
        columns: 2
        columnSpacing: Theme.gapHuge
        rowSpacing: Theme.gapSmall

        Caption {
            text: Str.pick("Metin Rengi", "Text Color")
        }
        Caption {
            text: Str.backgroundColor
        }
        Picker {
            visual: root.box.textColorPicker
        }
        Picker {
            visual: root.box.backgroundColorPicker
        }
    }
}
