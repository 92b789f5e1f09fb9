/*
 * Builds a presentation around one fixed point and shows its scenes in a window that holds a map.
 * The presentation is shared through `Static::ActivePresent`, so `OpenPresentation` has to run
 * before `AddScene` and before either `Show`. The editor's window puts the markers on the map one
 * by one, while the presenter's hands over the whole scene and starts a flight, which `Arrive`
 * waits out.
 */
#include "support/map/MapWindow.h"

#include "core/config/InitConfig.h"
#include "core/files/PathOf.h"
#include "core/scenes/SceneListView.h"
#include "core/settings/MapSettings.h"
#include "core/state/Static.h"
#include "server/session/ApplicationContainer.h"

namespace Dravik::VelantoConnect::Testing {

PresentPtr OpenPresentation(bool inEditor)
{
    PathOf::Initialize(TempFolder());
    PathOf::CreatePaths();
    MapSettings::SetCameraRotate(false);
    // Stays on if a tile server on loopback was set up earlier; one set up later turns it on
    // itself.
    MapStreamer::use_online = InitConfig::Get().TileServices.OpenStreetMap.contains("127.0.0.1");

    const auto present = std::make_shared<PresentData>();
    present->Id = 1;
    present->UserId = ApplicationContainer::UserId();
    // The map's second coordinate becomes the camera's third, with the height between them.
    present->StartCam = {Ankara.x, 100, Ankara.y};
    present->RootGroup->Groups.push_back(std::make_shared<GroupData>());
    Static::IsEditor = inEditor;
    return Static::ActivePresent = present;
}

ScenePtr AddScene(std::vector<MarkerPtr> markers)
{
    const GroupPtr root = Static::ActivePresent->RootGroup;
    const ScenePtr scene = root->Groups.front()->Scenes.emplace_back(std::make_shared<SceneData>());
    // Ids count from 1 in the order of adding, because the scene is already in the list when its
    // size is read.
    scene->Id = int(root->Groups.front()->Scenes.size());
    scene->UserId = ApplicationContainer::UserId();
    scene->MapData->MapMarkers = std::move(markers);
    root->LinkChildren();
    return scene;
}

MarkerPtr MakeMarker(MarkerType type, std::vector<Vector2> offsets, Color color, const QString& name)
{
    const auto marker = std::make_shared<MapMarkerData>();
    marker->MarkerType = type;
    marker->Color = color;
    marker->Name = name;
    for (const Vector2 offset : offsets)
        marker->Coordinates.push_back(Ankara + offset);
    return marker;
}

// `component` becomes the root of the QML document, and `Map()` casts that root without a check,
// so it must name a type that matches the cast.
MapWindow::MapWindow(const QByteArray& component, QSize size)
    : TestWindow("import Velanto.Map\n" + component + " {}", {}, size)
{
    StepFrames(2);
}

QPoint MapWindow::PixelOf(Vector2 offset) const
{
    // There must be a projection for the point: the result is unwrapped without a fallback.
    return Map().Camera().Project(Ankara + offset).value().toPoint();
}

void MapWindow::WaitForTiles() const
{
    // Lets the streamer get to a refresh for the current view first, so that a settled state left
    // from an earlier view is not taken for this one.
    StepFrames(Map().Streamer().refresh_speed);
    if (!StepUntil([this] { return Map().Streamer().IsSettled(); }, 60))
        throw std::runtime_error("The tiles did not come.");
}

ScenePtr EditorMapWindow::Show(std::vector<MarkerPtr> markers) const
{
    // The list is copied here, not moved, because the loop below still needs it. The copies point
    // to the same markers.
    const ScenePtr scene = AddScene(markers);
    SceneListView::SetActiveScene(scene);
    // What an earlier scene left goes first, so that the map shows just the new markers.
    Map().GroupPins().DestroyPins();
    for (MapMarker* old : Map().Markers().SpawnedMapMarkers())
        old->Delete();

    for (const MarkerPtr& marker : markers) {
        if (marker->IsGroupMarker)
            Map().GroupPins().CreateEntityFromMapMarker(*marker);
        else
            Map().Markers().Spawn(marker);
    }
    StepFrames();
    return scene;
}

ScenePtr PresenterMapWindow::Show(std::vector<MarkerPtr> markers) const
{
    const ScenePtr scene = AddScene(std::move(markers));
    SceneListView::SetActiveScene(scene);
    Map().Markers().ShowScene(*scene->MapData);
    Map().Rig().MoveToTarget(Map().Camera().Pose(), 0);
    return scene;
}

void PresenterMapWindow::Arrive() const
{
    // Returns at once when nothing is flying, and has no time limit of its own.
    while (Map().Rig().IsFlying())
        StepFrames();
}

} // namespace Dravik::VelantoConnect::Testing
