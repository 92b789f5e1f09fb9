import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Home
import Velanto.Ui

// What follows the user's own rows: advice when there are none, or when all stand in the recent strip, and
// the title of the team's.
ColumnLayout {
    id: root

    required property PresentListController home
    readonly property bool ready: home.status === PresentListController.Ready
    readonly property bool showsTeam: ready && home.hasTeam

    spacing: 0

    EmptyState {
        Layout.margins: Theme.gapHuge
        visible: root.home.status === PresentListController.Failed
        iconName: "cloud_off"
        title: Str.pick("Liste yüklenemedi", "The list could not be loaded")
        text: Str.pick("Yenileyerek tekrar deneyin ya da oturumu kapatıp çevrimdışı devam edin.", "Refresh to try again, or sign out and continue offline.")
    }
    EmptyState {
        Layout.margins: Theme.gapHuge
        visible: root.ready && root.home.empty
        iconName: "map"
        title: Str.pick("Henüz sunum yok", "No presentations yet")
        text: root.home.signedIn ? Str.pick("Başlamak için yeni bir sunum oluşturun.", "Create a new presentation to get started.") : Str.pick("Giriş yapıp bir kez oynattığınız sunumlar burada hazır bekler.", "Sign in and play a presentation once, and it will be ready here.")
    }
    EmptyState {
        Layout.margins: Theme.gapHuge
        visible: root.ready && root.home.allInRecent
        iconName: "history"
        title: Str.allPresentsInRecent
        text: Str.allPresentsInRecentHint
    }
    SectionTitle {
        visible: root.showsTeam
        text: Str.pick("Ekibin Paylaştıkları", "Shared by the Team")
    }
    BodyText {
        visible: root.showsTeam && root.home.rows.count === root.home.localCount
        text: Str.pick("Ekip arkadaşlarınızın sizinle paylaştığı sunumlar burada görünür.", "What your team-mates share with you appears here.")
        color: Theme.dimText
    }
}
