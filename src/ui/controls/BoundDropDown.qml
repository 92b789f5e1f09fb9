import QtQuick
import Velanto.Ui

// A DropDown that always shows the option `value`, also after its options change or a choice is refused.
DropDown {
    property int value: 0

    function showValue() {
        currentIndex = count > 0 ? value : -1;
    }

    onValueChanged: showValue()
    onModelChanged: showValue()
    onCountChanged: showValue()
    onActivated: Qt.callLater(showValue)
    Component.onCompleted: showValue()
}
