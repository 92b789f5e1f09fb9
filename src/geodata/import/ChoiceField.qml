import QtQuick
import QtQuick.Layouts
import Velanto.Geodata
import Velanto.Ui

// A captioned drop-down of the import dialog.
ColumnLayout {
    id: root

    required property ChoiceList choices
    property string title

    spacing: Theme.gapTiny

    Caption {
        text: root.title
    }
    DropDown {
        id: dropDown

        // A new model resets the index, so it is set again each time.
        function showChoice() {
            currentIndex = root.choices.index;
        }

        Layout.fillWidth: true
        Accessible.name: root.title
        model: root.choices.captions
        onModelChanged: Qt.callLater(showChoice)
        onActivated: index => root.choices.choose(index)
        Component.onCompleted: showChoice()
    }
}
