import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// What stands above the rows: the recent strip, and the list's title with its buttons.
ColumnLayout {
    id: root

    required property PresentListController home

    spacing: 0

    SectionTitle {
        Layout.topMargin: Theme.gapLarge
        visible: strip.visible
        text: Str.pick("Son Açılanlar", "Recent")
    }
    RecentStrip {
        id: strip
        Layout.fillWidth: true
        visible: boxes.count > 0
        boxes: root.home.recent
    }
    RowLayout {
        Layout.topMargin: Theme.gapHuge + Theme.gap
        Layout.bottomMargin: Theme.gap
        spacing: Theme.gapSmall

        Heading {
            Layout.fillWidth: true
            large: true
            text: root.home.signedIn ? Str.pick("Sunumlarım", "My Presentations") : Str.readyToPlayPresents
        }
        AppButton {
            visible: root.home.signedIn && !BuildInfo.isMobile
            icon.name: "file_open"
            text: Str["import"]
            help: Str.importPresentation
            onClicked: root.home.tiklandi_sunum_yukle()
        }
        AppButton {
            accent: root.home.signedIn
            icon.name: "add"
            text: Str.pick("Yeni Sunum", "New Presentation")
            onClicked: root.home.onClicked_CreatePresent()
        }
    }
    // The rows of the mobile edition have no play button.
    BodyText {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.gap
        visible: BuildInfo.isMobile && !root.home.empty
        text: Str.tapToPlayHint
        color: Theme.dimText
        wrapMode: Text.Wrap
    }
}
