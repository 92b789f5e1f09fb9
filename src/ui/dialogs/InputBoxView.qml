import QtQuick
import QtQuick.Layouts
import Velanto.Ui

// A box with one line, or several lines, to type in.
DialogFrame {
    id: root

    readonly property InputBox box: item as InputBox
    readonly property Item editor: box.multiline ? lines.editor : line
    property int fontSize: Theme.fontSize

    Component.onCompleted: {
        editor.forceActiveFocus();
        editor.selectAll();
    }

    AppTextField {
        id: line
        objectName: "dialogInput"
        Layout.fillWidth: true
        visible: !root.box.multiline
        text: root.box.text
        readOnly: root.box.readOnly
        echoMode: root.box.masked ? TextInput.Password : TextInput.Normal
        maximumLength: root.box.characterLimit > 0 ? root.box.characterLimit : 32767
        Accessible.name: root.box.title
        onTextEdited: root.box.text = text
        onAccepted: {
            if (!readOnly)
                root.box.confirm();
        }
    }
    AppTextArea {
        id: lines
        objectName: "dialogInput"
        Layout.fillWidth: true
        Layout.preferredHeight: 140
        visible: root.box.multiline
        text: root.box.text
        readOnly: root.box.readOnly
        font.family: Theme.fontFamily
        font.pixelSize: root.fontSize
        Accessible.name: root.box.title
        onTextEdited: {
            const limit = root.box.characterLimit;
            if (limit > 0 && text.length > limit)
                editor.remove(editor.cursorPosition - (text.length - limit), editor.cursorPosition);
            else if (text !== root.box.text)
                root.box.text = text;
        }
    }
    Connections {
        target: root.box

        function onEditingResumed() {
            root.editor.forceActiveFocus();
            root.editor.cursorPosition = root.editor.length;
        }
    }
}
