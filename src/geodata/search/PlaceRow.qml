import QtQuick
import Velanto.Core
import Velanto.Geodata
import Velanto.Ui

// One place that a search has found. The name's first part is its title, the rest says where it lies.
ListRow {
    id: root

    required property LocationSearchResultView item
    property bool canImport
    // A finger cannot hover.
    readonly property bool offersBoundary: item.hasBoundary && (hovered || visualFocus || BuildInfo.isMobile)
    readonly property var nameParts: item.title.split(", ")

    signal importRequested

    text: nameParts[0]
    subtitle: offersBoundary && !canImport ? Str.pick("Sınırı eklemek için bir sahne açın", "Open a scene to add the boundary") : nameParts.slice(1).join(", ")
    icon.name: "place"

    IconButton {
        visible: root.offersBoundary && root.canImport
        implicitHeight: 28
        text: Str.pick("Sınırı sahneye ekle", "Add the boundary to the scene")
        icon.name: "add_location_alt"
        onClicked: root.importRequested()
    }
}
