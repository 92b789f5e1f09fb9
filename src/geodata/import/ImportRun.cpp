/*
 * Runs an import as a coroutine: it checks the target, reads the files one after another, adds
 * their content, saves and shows the result. Run drives these steps and sees to the callbacks,
 * while ImportTarget holds the presentation, group and selected polygons as they stood at the
 * start, so that clicks made during the reading do not redirect the import. TryToEdit has to come
 * before Add, because it fills the scene list that Add writes to. Whether anything was added is
 * judged by counting the content before and after.
 */
#include "geodata/import/ImportRun.h"

#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "geodata/import/ImportFormats.h"
#include "geodata/import/SceneGeometries.h"
#include "geodata/readers/GeoJsonReader.h"
#include "geodata/readers/XmlReaders.h"
#include "server/session/ApplicationContainer.h"
#include "storage/editing/MarkerEditing.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "ui/Araclar.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/progress/DProgress.h"

#include <QScopeGuard>

namespace Dravik::VelantoConnect::DImporter {

namespace {

using namespace PlacemarkCollectionExtensions;

// The parameters are taken by value because a coroutine keeps copies of them in its frame;
// references could dangle after the first wait. An unknown format yields an empty collection,
// which Run skips like an empty file.
Task<DPlacemarkCollection> ReadFile(QString path, ImportPreset preset)
{
    switch (GetImportFormat(path)) {
    case ImportFormat::KML:
        co_return co_await GetKMLMapData(path, preset);
    case ImportFormat::KMZ:
        co_return co_await GetKMZMapData(path, preset);
    case ImportFormat::GML:
        co_return co_await GetGMLMapData(path, preset);
    case ImportFormat::GEOJSON:
        co_return co_await GetGEOJSONMapData(path, preset);
    default:
        co_return {};
    }
}

// Gives one scene per marker, in the order of the markers, each made with the current user's id.
std::vector<ScenePtr> SceneForEach(const std::vector<MarkerPtr>& markers)
{
    std::vector<ScenePtr> scenes;
    for (const MarkerPtr& marker : markers)
        scenes.push_back(ToSceneData(marker, ApplicationContainer::UserId()));
    return scenes;
}

/// Puts what was read where the preset says. The places are those that were open when the run began.
class ImportTarget
{
public:
    explicit ImportTarget(ImportPreset preset)
        : m_preset(std::move(preset))
    {}

    /// False when there is no place that the user may add to.
    bool TryToEdit()
    {
        // These two targets add to the tree of the presentation and not to existing scenes, so the
        // right to edit the presentation is enough and m_scenes stays empty.
        if (m_preset.TargetNode == TargetNode::SelectedGroup
            || m_preset.TargetNode == TargetNode::ActivePresent)
            return VelantoConnect::TryToEdit(*m_present);
        // The list may come back shorter than the target, without the scenes that the user may not
        // edit; the import goes on with the rest.
        m_scenes = EditableScenes(TargetScenes());
        return !m_scenes.empty();
    }

    /// False when it added nothing: every geometry was unusable or lay outside the polygons. Then nothing
    /// is saved.
    bool Add(const PlacemarkCollections& collections)
    {
        // The adding methods return nothing and may end in an error message, so comparing the
        // counts is how success is found out.
        const std::size_t before = ContentCount();
        if (m_preset.GeoFilter == GeoFilter::None)
            AddByNoFilter(collections);
        else
            AddByActivePolygonsFilter(collections);
        if (ContentCount() == before)
            return false;
        Save(m_present, true);
        return true;
    }

    void ShowResult() const
    {
        // New scenes and groups, or markers spread over several scenes, need the editor loaded
        // anew. For the selected scene it is enough to announce the change and then select the new
        // markers.
        if (m_preset.TargetNode != TargetNode::SelectedScene)
            return Static::LoadEditor(m_present);
        ShowAddedMarkers(m_addedToActiveScene);
        std::ranges::for_each(m_addedToActiveScene, Select);
    }

private:
    /// Groups, scenes, markers and the pins of group markers: an import only ever adds to these.
    std::size_t ContentCount() const
    {
        std::vector<GroupPtr> groups;
        m_present->RootGroup->GetGroups(groups);
        // A new group marker with 5 pins raises the count by 1 + 5 = 6, a plain marker by 1, and a
        // new scene by one more than its content.
        std::size_t count = groups.size();
        for (const ScenePtr& scene : m_present->GetScenes()) {
            ++count;
            for (const MarkerPtr& marker : scene->MapData->MapMarkers)
                count += 1 + (marker->IsGroupMarker ? marker->Coordinates.size() : 0);
        }
        return count;
    }

    // With no active scene, no active group or a target that is not made of scenes the list is
    // empty, and TryToEdit then refuses the import.
    std::vector<ScenePtr> TargetScenes() const
    {
        if (m_preset.TargetNode == TargetNode::SelectedScene && SceneListView::ActiveScene())
            return {SceneListView::ActiveScene()};
        if (m_preset.TargetNode == TargetNode::ForEachSceneInSelectedGroup && m_group)
            return m_group->GetScenes();
        if (m_preset.TargetNode == TargetNode::ForEachSceneInPresent)
            return m_present->GetScenes();
        return {};
    }

    void AddByNoFilter(const PlacemarkCollections& collections)
    {
        // The Geometries cases throw the content of the files together, while the Files cases pass
        // the collections on separately, so that the borders between files are kept. The default
        // adds nothing, which makes Add return false.
        switch (m_preset.Structure) {
        case Structure::GeometriesToMarkers:
            return AddMapMarkers(ToPlacemarkCollection(collections).ToMapMarkers());
        case Structure::FilesToMarkerGroups:
            return AddMapMarkers(GeomExtensions::ToMapMarkerGroups(collections));
        case Structure::GeometriesToMarkerGroup:
            return AddMapMarkers({ToGroupMarker(ToPoints(collections))});
        case Structure::GeometriesToScenes:
            return AddScenes(ToPlacemarkCollection(collections).ToSceneDatas());
        case Structure::GeometriesToGroups:
            return AddGroups(SceneForEach(ToPlacemarkCollection(collections).ToMapMarkers()));
        case Structure::FilesToScenes:
            return AddScenes(SceneForEach(GeomExtensions::ToMapMarkerGroups(collections)));
        case Structure::FilesToGroups:
            return AddGroups(SceneForEach(GeomExtensions::ToMapMarkerGroups(collections)));
        default:
            Araclar::uyariPenceresi(STR::ErrorCodeCS4563PleaseContactWithDeveloper());
        }
    }

    void AddByActivePolygonsFilter(const PlacemarkCollections& collections)
    {
        // The check relies on the enum's order: the three structures handled below must lie
        // between these two bounds. Structures that create scenes or groups have no polygons to be
        // filtered by and end here.
        if (m_preset.Structure < Structure::GeometriesToMarkers
            || m_preset.Structure > Structure::GeometriesToMarkerGroup) {
            Araclar::uyariPenceresi(STR::ErrorCodeCS4567PleaseContactWithDeveloper());
            return;
        }
        // Merged once before the loop, since the geometries are the same for each scene and just
        // the polygons differ.
        const std::vector<DGeometry> geometries = ToGeometries(ToPlacemarkCollection(collections));
        for (const ScenePtr& scene : m_scenes) {
            // Selected polygons apply to all target scenes alike; otherwise each scene is filtered
            // by its own. They are collected before the scene gets its new markers, so an imported
            // polygon does not filter the import that brought it.
            const Polygons polygons = m_preset.GeoFilter == GeoFilter::SelectedPolygons
                                          ? m_selectedPolygons
                                          : PolygonsOf(scene->MapData->MapMarkers);
            if (m_preset.Structure == Structure::GeometriesToMarkers)
                ApplyGeometriesAsMapMarkers(scene, geometries, polygons);
            else if (m_preset.Structure == Structure::FilesToMarkerGroups)
                ApplyPlacemarkCollectionsAsMarkerGroups(scene, collections, polygons);
            else
                ApplyGeometriesAsMarkerGroup(scene, geometries, {}, polygons);
        }
    }

    void AddMapMarkers(std::vector<MarkerPtr> markers)
    {
        if (m_scenes.empty())
            Araclar::uyariPenceresi(STR::ErrorCodeCS4566PleaseContactWithDeveloper());
        // Recorded before the loop replaces the entries. The first scene receives these very
        // markers, so ShowResult can select them.
        if (m_preset.TargetNode == TargetNode::SelectedScene)
            m_addedToActiveScene = markers;
        // AppendMarkers sets the parent scene on the marker itself, so a marker shared by two
        // scenes would name just the last one. With three scenes, the first takes the original
        // markers, the second what GetNew makes of them, and the third what GetNew makes of the
        // second's.
        for (const ScenePtr& scene : m_scenes) {
            // Every further scene gets markers of its own.
            if (scene != m_scenes.front())
                std::ranges::transform(markers, markers.begin(), &MapMarkerData::GetNew);
            AppendMarkers(scene, markers);
        }
    }

    void AddScenes(const std::vector<ScenePtr>& scenes) const
    {
        if (m_preset.TargetNode != TargetNode::SelectedGroup || !m_group) {
            Araclar::uyariPenceresi(STR::ErrorCodeCS4565PleaseContactWithDeveloper());
            return;
        }
        std::ranges::copy(scenes, std::back_inserter(m_group->Scenes));
        // Has to follow the copying, so that the new scenes are among the children it links.
        m_group->LinkChildren();
    }

    /// One group for each scene.
    void AddGroups(const std::vector<ScenePtr>& scenes) const
    {
        // Null for any other target, and also when SelectedGroup was chosen with no group active;
        // the check below catches both.
        const GroupPtr parent = m_preset.TargetNode == TargetNode::ActivePresent   ? m_present->RootGroup
                                : m_preset.TargetNode == TargetNode::SelectedGroup ? m_group
                                                                                   : nullptr;
        if (!parent) {
            Araclar::uyariPenceresi(STR::ErrorCodeCS4564PleaseContactWithDeveloper());
            return;
        }
        std::ranges::transform(scenes, std::back_inserter(parent->Groups), ToGroupData);
        // Both calls start at the root and come after the groups are added, since these may lie
        // deep in the tree.
        m_present->RootGroup->LinkChildren();
        m_present->RootGroup->FixHierarchyDepthOverflow();
    }

    ImportPreset m_preset;
    PresentPtr m_present = Static::ActivePresent;
    GroupPtr m_group = GroupListView::ActiveGroup();
    Polygons m_selectedPolygons = PolygonsOf(Static::ActiveMapMarkerSelections());
    // Filled by TryToEdit; empty for targets that are not scenes.
    std::vector<ScenePtr> m_scenes;
    std::vector<MarkerPtr> m_addedToActiveScene;
};

Task<> Run(QStringList filePaths, ImportPreset preset, Action onFailed, Action onCompleted)
{
    // The overlay's cancel button ends this task at any of its waits.
    auto reportFailure = qScopeGuard([&onFailed] { Invoke(onFailed); });
    ImportTarget target(preset);
    // Asked before any file is read. Leaving here lets the guard run onFailed, as it also does
    // when the frame is destroyed by a cancel.
    if (!target.TryToEdit())
        co_return;

    PlacemarkCollections collections;
    // What the readers warned of, so that a dialog brought back never hides it.
    std::vector<QPointer<UyariPenceresi>> warnings;
    for (const QString& path : filePaths) {
        // A warning belongs to this file if the active box differs from the one noted here. If the
        // first file opened a box and the second opened none, the box is still the same and is not
        // listed twice.
        const QPointer<UyariPenceresi> before = UyariPenceresi::aktif;
        if (DPlacemarkCollection collection = co_await ReadFile(path, preset); !collection.Placemarks.empty())
            collections.push_back(std::move(collection));
        if (UyariPenceresi::aktif && UyariPenceresi::aktif != before)
            warnings.emplace_back(UyariPenceresi::aktif);
    }
    // No wait follows from here on, so a cancel cannot split the adding from the saving.
    DProgress::End();
    if (collections.empty() || !target.Add(collections)) {
        // The warnings come after the callback, to lie on top of a dialog that it brings back, in their
        // order.
        reportFailure.dismiss();
        // Called by hand, with the guard dismissed, because the guard would run it at the end of
        // the scope, after the warnings have been raised.
        Invoke(onFailed);
        for (const QPointer<UyariPenceresi>& warning : warnings) {
            if (warning && warning->IsOpen()) {
                // Without an owner for the moment, the canvas does not delete it on the way to the top.
                warning->setParent(nullptr);
                warning->Close();
                warning->Open();
            }
        }
        // Opened last, so it comes after the readers' own warnings.
        Araclar::uyariPenceresi(STR::FilesAreEmptyOrIncompatible());
        co_return;
    }

    reportFailure.dismiss();
    target.ShowResult();
    Invoke(onCompleted);
}

} // namespace

void Import(const QStringList& filePaths, const ImportPreset& importPreset, Action onFailed,
            Action onCompleted)
{
    // ImportTarget uses the presentation without a null check, so a missing one is turned away
    // here. In this case onFailed runs before Import returns.
    if (filePaths.isEmpty() || !Static::ActivePresent)
        return Invoke(onFailed);
    // Run takes its arguments by value, so the caller may change its file list or settings while
    // the import goes on.
    DProgress::Run(Run(filePaths, importPreset, std::move(onFailed), std::move(onCompleted)));
}

} // namespace Dravik::VelantoConnect::DImporter
