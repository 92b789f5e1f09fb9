import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A text field of one line or of several, under its caption.
TitledField {
    id: root

    required property InspectTextBox item

    control: item
    caption.visible: item.titleShown && item.title !== ""

    AppTextField {
        id: line
        Layout.fillWidth: true
        visible: !root.item.multiline
        text: root.item.text
        placeholderText: root.item.placeholder
        readOnly: !root.item.interactable
        invalid: root.item.invalid
        echoMode: root.item.contentType === InspectTextBox.Password ? TextInput.Password : TextInput.Normal
        Accessible.name: root.item.title || placeholderText
        Keys.forwardTo: fieldFocus
        onTextEdited: root.item.edit(text)
        onAccepted: root.item.endEdit()

        validator: RegularExpressionValidator {
            regularExpression: [/.*/, /-?\d*/, /-?\d*[.,]?\d*/, /.*/][root.item.contentType]
        }

        FieldFocus {
            id: fieldFocus
            field: root.item
            editor: root.item.multiline ? lines.editor : line
        }
    }
    AppTextArea {
        id: lines
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: Theme.controlHeight
        visible: root.item.multiline
        text: root.item.text
        placeholderText: root.item.placeholder
        readOnly: !root.item.interactable
        keyHandler: lineKeys
        Accessible.name: root.item.title || placeholderText
        onTextEdited: root.item.edit(text)

        Item {
            id: lineKeys
            Keys.onTabPressed: root.item.tab(false)
            Keys.onBacktabPressed: root.item.tab(true)
        }
    }
}
