import QtQuick
import Velanto.Ui

// Holds the keyboard while its visual is on top of the general canvas. Tab goes round its own controls and
// never reaches the screen beneath.
FocusScope {
    id: root

    required property Visual owner
    default property alias controls: inside.data
    readonly property bool onTop: GeneralCanvas.stack.at(GeneralCanvas.stack.count - 1) === owner

    function holdFocus() {
        if (onTop && !activeFocus)
            forceActiveFocus();
    }

    function focusOutermost(first) {
        const control = (first ? start : end).nextItemInFocusChain(first);
        if (control !== start && control !== end)
            control.forceActiveFocus(first ? Qt.TabFocusReason : Qt.BacktabFocusReason);
    }

    // Tab lands on one of these when it is about to leave.
    component Edge: Item {
        activeFocusOnTab: true
        Accessible.ignored: true
    }

    onOnTopChanged: holdFocus()
    onActiveFocusChanged: Qt.callLater(holdFocus)
    Keys.onTabPressed: focusOutermost(true)
    Keys.onBacktabPressed: focusOutermost(false)
    Component.onCompleted: holdFocus()

    Edge {
        id: start
        Keys.forwardTo: root
        onActiveFocusChanged: {
            if (activeFocus)
                root.focusOutermost(false);
        }
    }
    Item {
        id: inside
        anchors.fill: parent
    }
    Edge {
        id: end
        Keys.forwardTo: root
        onActiveFocusChanged: {
            if (activeFocus)
                root.focusOutermost(true);
        }
    }
}
