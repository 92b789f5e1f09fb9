import QtQuick
import QtQuick.Templates as T
import Velanto.Ui

// What all clickable controls share. A click leaves the keyboard to the screen's shortcuts.
T.AbstractButton {
    id: root

    // Shown while the pointer rests on the control.
    property string help
    // A click answers the question the help would; it comes back once the pointer has left. Otherwise it
    // would lie over the menu or panel that the click has just opened.
    property bool helpSpent: false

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
    onPressed: {
        helpSpent = true;
        GeneralCanvas.endTyping();
    }
    onHoveredChanged: {
        if (!hovered)
            helpSpent = false;
    }

    YardimMesaji {
        mesaj: root.help
        hovered: root.hovered && root.visible && !root.down && !root.helpSpent
    }
}
