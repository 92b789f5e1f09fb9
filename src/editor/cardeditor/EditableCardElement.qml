import QtQuick
import Velanto.Editor
import Velanto.Media

// An element as the viewer draws it, which can also be selected, dragged and typed in.
CardElementItem {
    id: root

    required property RuntimeTextEditor editor
    required property Item area
    readonly property RuntimeEditorElement element: editor.elementOf(item)

    textView.opacity: element.editable.typing ? 0 : 1

    ElementDragArea {
        anchors.fill: parent
        element: root.element
        area: root.area
        cursorShape: Qt.SizeAllCursor
        onGrabbed: {
            root.element.pointerDown();
            root.element.editable.press();
        }
        onDoubleClicked: root.element.editable.startTyping()
    }
    Loader {
        anchors.fill: root.textView
        active: root.element.editable.typing
        onLoaded: item.begin()

        sourceComponent: InlineTextInput {
            editable: root.element.editable
            textView: root.textView
        }
    }
}
