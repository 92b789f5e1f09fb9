import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The open scene's markers, under their filters and commands.
Item {
    id: root

    required property MapModules modules
    readonly property GostergeModulu panel: modules.markerPanel
    readonly property MarkerListView list: modules.markerList

    component HeaderButton: IconButton {
        implicitWidth: 32
        implicitHeight: 32
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        visible: root.panel.shown
        spacing: Theme.gapTiny

        RowLayout {
            spacing: 0

            BodyText {
                Layout.fillWidth: true
                leftPadding: Theme.gapSmall
                text: Str.pick("Göstergeler", "Markers")
                font: Theme.strongFont
            }
            HeaderButton {
                icon.name: "place"
                text: Str.pick("Yalnızca pinler", "Only pins")
                highlighted: root.list.filter === MarkerListView.PinFilter
                onClicked: root.list.toggleFilter(MarkerListView.PinFilter)
            }
            HeaderButton {
                icon.name: "timeline"
                text: Str.pick("Yalnızca çizgiler", "Only lines")
                highlighted: root.list.filter === MarkerListView.LineFilter
                onClicked: root.list.toggleFilter(MarkerListView.LineFilter)
            }
            HeaderButton {
                icon.name: "pentagon"
                text: Str.pick("Yalnızca alanlar", "Only areas")
                highlighted: root.list.filter === MarkerListView.AreaFilter
                onClicked: root.list.toggleFilter(MarkerListView.AreaFilter)
            }
            HeaderButton {
                icon.name: "done_all"
                text: Str.pick("Listelenenleri seç", "Select the listed markers")
                enabled: !root.list.empty
                onClicked: root.list.selectAll()
            }
            HeaderButton {
                visible: root.panel.canPaste
                icon.name: "content_paste"
                text: Str.pick("Göstergeleri yapıştır", "Paste markers")
                onClicked: root.panel.tiklandi_gostergeleri_yapistir()
            }
            HeaderButton {
                icon.name: "more_vert"
                text: Str.pick("Gösterge komutları", "Marker commands")
                onClicked: root.panel.showMenu()
            }
        }
        AppListView {
            id: rows

            objectName: "markerList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: root.list

            delegate: ListRow {
                required property int index
                required property string name
                required property string iconName
                required property color iconColor
                required property bool selected

                width: rows.width
                text: name
                icon.name: iconName
                icon.color: iconColor
                highlighted: selected
                onClicked: root.list.click(index)
                onRightClicked: {
                    root.list.include(index);
                    root.panel.showMenu();
                }
            }

            Caption {
                width: parent.width
                visible: rows.count === 0
                padding: Theme.gapSmall
                wrapMode: Text.Wrap
                text: root.list.empty ? Str.pick("Henüz gösterge yok. Çizmeye başlamak için haritaya sağ tıklayın.", "No markers yet. Right-click the map to start drawing.") : Str.pick("Bu türde gösterge yok.", "No markers of this kind.")
            }
        }
    }
}
