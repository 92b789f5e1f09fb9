import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// One line of text, with an optional icon in front.
T.TextField {
    id: root

    property string iconName
    property bool invalid: false

    implicitWidth: implicitBackgroundWidth
    implicitHeight: Math.max(implicitBackgroundHeight, contentHeight + Theme.gap)
    leftPadding: iconName ? Theme.controlHeight : Theme.gap
    rightPadding: Theme.gap
    verticalAlignment: TextInput.AlignVCenter
    font: Theme.bodyFont
    color: readOnly ? Theme.dimText : Theme.text
    placeholderTextColor: Theme.dimText
    selectionColor: Theme.accent
    selectedTextColor: Theme.accentText
    // A long text shows its beginning while nobody types.
    autoScroll: activeFocus
    selectByMouse: true
    hoverEnabled: true
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.name: placeholderText

    background: FieldSurface {
        focused: root.activeFocus
        hovered: root.hovered
        invalid: root.invalid

        Icon {
            width: Theme.controlHeight
            height: parent.height
            name: root.iconName
            color: Theme.dimText
        }
        BodyText {
            anchors.fill: parent
            leftPadding: root.leftPadding
            rightPadding: root.rightPadding
            visible: root.length === 0 && root.preeditText === ""
            text: root.placeholderText
            font: root.font
            color: root.placeholderTextColor
        }
    }
}
