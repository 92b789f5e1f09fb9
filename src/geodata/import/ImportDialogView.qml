import QtQuick
import QtQuick.Layouts
import Velanto.Core
import Velanto.Geodata
import Velanto.Ui

// The import dialog: the choices on the left, what they will do on the right.
DialogFrame {
    id: root

    readonly property MapDataImporter importer: item as MapDataImporter

    panelWidth: 860

    Item {
        Layout.fillWidth: true
        implicitHeight: 356

        ColumnLayout {
            id: choices

            width: (parent.width - Theme.gapHuge) / 2
            spacing: Theme.gap

            RowLayout {
                spacing: Theme.gapSmall

                AppButton {
                    text: root.importer.hasFiles ? Str.add : Str.select
                    icon.name: "folder_open"
                    help: "KML, KMZ, GML, GeoJSON"
                    onClicked: root.importer.browse()
                }
                BodyText {
                    Layout.fillWidth: true
                    text: root.importer.filesText
                    color: root.importer.hasFiles ? Theme.text : Theme.dimText
                }
                IconButton {
                    visible: root.importer.hasFiles
                    text: Str.pick("Dosyaları temizle", "Clear the files")
                    icon.name: "close"
                    onClicked: root.importer.clearFiles()
                }
            }
            ChoiceField {
                title: Str.pick("Geo-filtre", "Geo-filter")
                choices: root.importer.geoFilters
                enabled: root.importer.hasFiles
            }
            ChoiceField {
                title: Str.pick("Hedef", "Target")
                choices: root.importer.targets
                enabled: root.importer.hasFiles
            }
            ChoiceField {
                title: Str.pick("Yapı", "Structure")
                choices: root.importer.structures
                enabled: root.importer.hasFiles
            }
            ChoiceField {
                title: Str.pick("İçerik filtresi", "Content filter")
                choices: root.importer.contentFilters
            }
            RowLayout {
                visible: root.importer.contentFilters.index > 0
                spacing: Theme.gapSmall

                AppTextField {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: root.importer.words
                    placeholderText: Str.pick("Virgülle ayrılmış sözcükler", "Words, separated by commas")
                    onTextEdited: root.importer.words = text
                }
                // Its caption has two lines.
                AppButton {
                    topPadding: Theme.gapSmall
                    bottomPadding: Theme.gapSmall
                    text: root.importer.matchCase ? Str.matchCaseEnabled : Str.matchCaseDisabled
                    onClicked: root.importer.matchCase = !root.importer.matchCase
                }
            }
        }
        ColumnLayout {
            anchors.right: parent.right
            width: choices.width
            spacing: Theme.gap

            SchematicMap {
                Layout.fillWidth: true
                preview: root.importer.preview
            }
            MarkupText {
                Layout.fillWidth: true
                markup: root.importer.preview.description
                wrapMode: Text.Wrap
                elide: Text.ElideNone
            }
        }
    }
}
