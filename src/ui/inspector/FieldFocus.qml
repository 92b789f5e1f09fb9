import QtQuick
import Velanto.Ui

// Ties the keyboard focus of its parent to an InspectField. The parent forwards its keys here.
Item {
    id: root

    required property InspectField field
    property Item editor: parent
    readonly property bool focused: editor.activeFocus

    function obeyRequest() {
        if (field.takeFocusRequest())
            editor.forceActiveFocus(Qt.TabFocusReason);
    }

    onFocusedChanged: {
        field.reportFocus(focused);
        if (focused && editor instanceof TextInput && editor.focusReason !== Qt.MouseFocusReason)
            editor.selectAll();
    }
    Keys.onTabPressed: field.tab(false)
    Keys.onBacktabPressed: field.tab(true)
    Component.onCompleted: obeyRequest()

    Connections {
        target: root.field

        function onFocusRequested() {
            root.obeyRequest();
        }
    }
}
