import QtQuick
import Velanto.Core
import Velanto.Editor
import Velanto.Ui

// The toolbar's less common commands. Those that delete without asking lie in a submenu.
AppMenu {
    id: root

    readonly property int wideMenu: 460
    readonly property FileCommands commands: FileCommands {
    }
    property bool hasGroup: false

    implicitWidth: 320
    onAboutToShow: hasGroup = commands.hasActiveGroup()

    delegate: AppMenuItem {
        icon.name: subMenu ? subMenu.iconName : ""
    }

    AppMenuItem {
        icon.name: "flag"
        text: Str.pick("Bu görünümü açılış kamerası yap", "Make this view the start camera")
        help: Str.pick("Sunum bu görünümle açılır", "The presentation opens with this view")
        onTriggered: root.commands.setStartCamera()
    }
    AppMenuItem {
        icon.name: "file_upload"
        text: Str.pick("Coğrafi veri içe aktar", "Import geodata")
        help: Str.pick("Coğrafi veri dosyalarından gösterge alır", "Takes markers from geodata files")
        onTriggered: root.commands.createMapDataImporter()
    }
    AppMenuItem {
        icon.name: "public"
        text: Str.pick("Çevrimiçi kaynaklar", "Online sources")
        help: Str.pick("Çevrimiçi kaynakların listesini açar", "Opens the list of online sources")
        onTriggered: root.commands.openOnlineSourcesWindow()
    }
    AppMenuItem {
        icon.name: "code"
        text: Str.pick("Web JSON olarak kopyala", "Copy as web JSON")
        help: Str.pick("Sunumu, sunucunun aldığı biçimde panoya koyar", "Puts the presentation on the clipboard as the server receives it")
        onTriggered: root.commands.copyAsWebJson()
    }
    AppMenu {
        readonly property string iconName: "build"

        title: Str.pick("KML ve hasar tespit araçları", "KML and survey tools")
        implicitWidth: root.wideMenu

        AppMenuItem {
            icon.name: "add_location"
            text: Str.pick("KML dosyalarından gösterge ekle", "Add markers from KML files")
            onTriggered: root.commands.addMarkersFromKmlFiles()
        }
        AppMenuItem {
            icon.name: "call_split"
            text: Str.pick("KML noktalarını gruba dağıt (önce enlem)", "Distribute KML points to the group (latitude first)")
            enabled: root.hasGroup
            onTriggered: root.commands.distributeKmlPoints()
        }
        AppMenuItem {
            icon.name: "assignment"
            text: Str.pick("Tüm grupları tespit formlarıyla değiştir", "Replace all groups with survey forms")
            onTriggered: root.commands.importSurvey()
        }
        AppMenuItem {
            icon.name: "photo_library"
            text: Str.pick("Tespit formlarının fotoğraflarını indir", "Download the photos of survey forms")
            onTriggered: root.commands.downloadSurveyPhotos()
        }
    }
    AppMenu {
        readonly property string iconName: "delete_sweep"

        title: Str.pick("Güncelle ve temizle", "Update and clean up")
        implicitWidth: root.wideMenu

        AppMenuItem {
            icon.name: "sync"
            text: Str.pick("Veri kaynaklarını güncelle", "Update data sources")
            help: Str.pick("Veri kaynaklarının sahnelerini yeniden üretir; boş kalan grupları sormadan siler", "Generates the scenes of the data sources anew, and deletes groups left empty without asking")
            onTriggered: root.commands.updateDataSources()
        }
        AppMenuItem {
            icon.name: "location_off"
            text: Str.pick("Gruptaki tüm pinleri sil", "Delete all pins in the group")
            help: Str.pick("Açık grubun ve alt gruplarının pinlerini, metinlerini ve şekillerini sormadan siler", "Deletes the pins, texts and shapes of the open group and its subgroups without asking")
            enabled: root.hasGroup
            onTriggered: root.commands.deletePointMarkers()
        }
        AppMenuItem {
            icon.name: "layers_clear"
            text: Str.pick("Gruptaki boş sahneleri ve kapalı alt grupları sil", "Delete the group's empty scenes and disabled subgroups")
            help: Str.pick("Göstergesi olmayan sahneleri, medyaları olsa da, sormadan siler", "Deletes scenes without markers, even if they have media, without asking")
            enabled: root.hasGroup
            onTriggered: root.commands.deleteEmptyScenes()
        }
    }
}
