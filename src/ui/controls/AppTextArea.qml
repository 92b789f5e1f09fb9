import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// Several lines of text, which scroll when they outgrow the field.
FocusScope {
    id: root

    property alias text: area.text
    property alias placeholderText: area.placeholderText
    property alias readOnly: area.readOnly
    property alias font: area.font
    property alias editor: area
    // Sees the keys before the field does.
    property Item keyHandler: null

    // Only for changes that the user makes.
    signal textEdited
    signal editingFinished

    implicitWidth: 160
    implicitHeight: 2 * Theme.controlHeight
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: placeholderText

    FieldSurface {
        anchors.fill: parent
        focused: area.activeFocus
        hovered: area.hovered

        BodyText {
            width: parent.width
            padding: area.padding
            leftPadding: area.leftPadding
            visible: area.length === 0
            text: area.placeholderText
            color: Theme.dimText
        }
    }
    Flickable {
        anchors.fill: parent
        anchors.margins: 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentHeight > height
        T.ScrollBar.vertical: AppScrollBar {
        }
        T.TextArea.flickable: T.TextArea {
            id: area
            implicitHeight: contentHeight + topPadding + bottomPadding
            focus: true
            padding: Theme.gapSmall
            leftPadding: Theme.gap - 1
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            font: Theme.bodyFont
            color: readOnly ? Theme.dimText : Theme.text
            selectionColor: Theme.accent
            selectedTextColor: Theme.accentText
            selectByMouse: true
            hoverEnabled: true
            Accessible.name: root.Accessible.name
            onTextChanged: {
                if (activeFocus)
                    root.textEdited();
            }
            onEditingFinished: root.editingFinished()
            Keys.forwardTo: root.keyHandler ? [root.keyHandler] : []
            Keys.onTabPressed: nextItemInFocusChain().forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
