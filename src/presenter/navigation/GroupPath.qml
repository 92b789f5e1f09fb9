import QtQuick
import Velanto.Presenter
import Velanto.Ui

// The open groups as buttons.
Row {
    id: root

    required property SunumOrtaBaslikModulu breadcrumb

    Repeater {
        id: levels

        model: root.breadcrumb.groupTexts

        AppButton {
            required property int index
            required property string modelData

            width: Math.min(implicitWidth, root.width / levels.count)
            leftPadding: Theme.gapTiny
            rightPadding: Theme.gapTiny
            flat: true
            focusPolicy: Qt.TabFocus
            text: (index > 0 ? "›  " : "") + modelData
            onClicked: root.breadcrumb.clickGroup(index)
        }
    }
}
