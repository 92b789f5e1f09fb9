import QtQuick
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// Lies over a card's text while that is typed, in the size at which the text fits its rectangle.
TextEdit {
    id: root

    required property TextEditorRichTextEditable editable
    required property Text textView

    function begin() {
        text = textView.text;
        forceActiveFocus();
        selectAll();
    }

    textFormat: TextEdit.PlainText
    wrapMode: TextEdit.WordWrap
    font.family: textView.font.family
    font.pixelSize: length > 0 ? textView.fontInfo.pixelSize : Math.max(1, Math.min(textView.font.pixelSize, height / 2))
    color: textView.color
    horizontalAlignment: textView.horizontalAlignment
    verticalAlignment: textView.verticalAlignment
    selectByMouse: true
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentText
    Accessible.name: Str.pick("Kartın metni", "Card text")
    Keys.onEscapePressed: editable.endTyping()
    onTextChanged: {
        if (activeFocus)
            editable.type(text);
    }

    // The card is scaled down, and the usual cursor with it.
    cursorDelegate: Rectangle {
        width: 4
        color: root.color
    }

    DismissWatcher {
        onPressedBeside: root.editable.pressBeside()
        onRightPressed: root.editable.endTyping()
    }
}
