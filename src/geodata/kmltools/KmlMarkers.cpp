/*
 * Turns the coordinate lists of the chosen KML files into white markers of the open scene.
 * AddMarkersFromKmlFiles checks scene and permission and starts AddAndShow, which awaits
 * GetMarkersFromKmlFiles and then saves and shows the result. One vector, owned by
 * GetMarkersFromKmlFiles, collects the markers of all files while ReadFile and ReadMarkers append
 * to it.
 */
#include "geodata/kmltools/KmlMarkers.h"

#include "core/files/FileManager.h"
#include "core/scenes/SceneListView.h"
#include "core/text/STR.h"
#include "geodata/import/SceneGeometries.h"
#include "geodata/readers/Coordinates.h"
#include "geodata/readers/XmlRepair.h"
#include "model/DCache.h"
#include "platform/loop/Waits.h"
#include "platform/system/Guarded.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect::DImporter {

namespace {

void ReadMarkers(pugi::xml_node placemark, std::vector<MarkerPtr>& markers)
{
    DGeometry geometry{Xml::Text(Xml::FirstDescendant(placemark, {"name"}))};
    // A placemark can hold several lists, such as the outer and inner boundary of a polygon; each
    // becomes a separate marker with the same name.
    for (const pugi::xml_node coordinates : Xml::Descendants(placemark, {"coordinates"})) {
        // ReadServicePoints throws on a malformed list before the assignment happens, so Points
        // still holds the previous list; the result of Guarded keeps that one from being added
        // twice. An empty element throws nothing and is caught by the second test.
        if (Guarded([&] { geometry.Points = ReadServicePoints(Xml::Utf8Text(coordinates)); })
            && !geometry.Points.empty())
            markers.emplace_back(geometry.ToMapMarker())->Color = Color::White();
    }
}

Task<> ReadFile(QString path, QString caption, ImportPreset preset, std::vector<MarkerPtr>* markers)
{
    const XmlDocument document = DTools::GetXDocument(path, MapDataParseConfig::Kml(preset));
    // A file that gives no document adds no markers, and the caller goes on with the next one.
    if (!document)
        co_return;
    const std::vector<pugi::xml_node> placemarks = Xml::Descendants(*document, {"Placemark"});
    DProgress::AddProcess(static_cast<int>(placemarks.size()));
    for (std::size_t i = 0; i < placemarks.size(); ++i) {
        ReadMarkers(placemarks[i], *markers);
        co_await YieldIfBusy();
        DProgress::RemoveProcess();
        DProgress::SetInfo(caption
                           + STR::Format(STR::Pick("\nGösterge: {0} / {1}", "\nMarker: {0} / {1}"), i + 1,
                                         placemarks.size()));
    }
}

Task<> AddAndShow(QStringList paths, ScenePtr scene)
{
    // The markers are already in the scene when this returns, so only saving and drawing are left.
    const std::vector<MarkerPtr> markers = co_await GetMarkersFromKmlFiles(paths);
    if (markers.empty()) {
        Araclar::uyariPenceresi(STR::FilesAreEmptyOrIncompatible());
        co_return;
    }
    Save(scene);
    ShowAddedMarkers(markers);
}

} // namespace

void AddMarkersFromKmlFiles()
{
    const ScenePtr scene = SceneListView::ActiveScene();
    if (!scene) {
        Araclar::uyariPenceresi(STR::NoAnyScenesSelectedForCurrentTarget());
        return;
    }
    if (!TryToEdit(*scene))
        return;

    const auto read = [scene](const QStringList& paths) {
        if (!paths.isEmpty())
            DProgress::Run(AddAndShow(paths, scene));
    };
    FileDialogs::LoadFilePanel({"kml"}, read, {}, true, STR::ImportFile(), STR::Select(),
                               DCache::LastDirectory);
}

Task<std::vector<MarkerPtr>> GetMarkersFromKmlFiles(QStringList kmlFilePaths, ImportPreset importPreset)
{
    // Taken before the first suspension, so the markers go to the scene that was open at the
    // start. Without one they are still read and returned.
    const ScenePtr scene = SceneListView::ActiveScene();
    DProgress::BeginFullScreen(STR::ImportingKMLFiles(), true);
    DProgress::AddProcess(static_cast<int>(kmlFilePaths.size()));

    std::vector<MarkerPtr> markers;
    for (qsizetype i = 0; i < kmlFilePaths.size(); ++i) {
        if (FileManager::IsFileExist(kmlFilePaths[i]))
            co_await ReadFile(
                kmlFilePaths[i],
                STR::Format(STR::Pick("Dosya {0} / {1}", "File {0} / {1}"), i + 1, kmlFilePaths.size()),
                importPreset, &markers);
        // Also counts a file that does not exist, to match the number given to AddProcess.
        DProgress::RemoveProcess();
    }
    DProgress::End();
    if (scene)
        AppendMarkers(scene, markers);
    co_return markers;
}

} // namespace Dravik::VelantoConnect::DImporter
