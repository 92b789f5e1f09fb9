import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// What all clickable controls share. A click leaves the keyboard to the screen's shortcuts.
T.AbstractButton {
    id: root

    // Shown while the pointer rests on the control and it can be pressed.
    property string help

    function moveFocusInList(forward) {
        for (let item = parent; item; item = item.parent) {
            if (item.focusRowBeside)
                return item.focusRowBeside(forward);
        }
        return false;
    }

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight + topPadding + bottomPadding)
    spacing: Theme.gapSmall
    font: Theme.bodyFont
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: Markups.plain(text) || help

    // What is being typed must be committed before the click acts on it.
    onPressed: GeneralCanvas.endTyping()
    // In a list, the row that comes next may not have been made yet: the list knows it.
    Keys.onTabPressed: event => event.accepted = root.moveFocusInList(!(event.modifiers & Qt.ShiftModifier))
    Keys.onBacktabPressed: event => event.accepted = root.moveFocusInList(false)

    YardimMesaji {
        mesaj: root.help
        // A control disabled under a resting pointer keeps its hovered state until the pointer moves.
        hovered: root.hovered && root.enabled && root.visible && !root.down
    }
}
