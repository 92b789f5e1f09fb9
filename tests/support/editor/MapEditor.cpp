/*
 * Shows the map and its side panels in a test window without the rest of the application, and
 * turns offsets from Ankara into clicks on pixels. The constructor opens a presentation and builds
 * the window; Open then adds a scene and makes it the active one. The marker list is read from
 * that active scene, so it needs one.
 */
#include "support/editor/MapEditor.h"

#include "core/config/InitConfig.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "map/camera/EditorCamera.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

constexpr double LongerThanDoubleClickSeconds = 0.25;

constexpr auto Layout = R"(
import QtQuick
import Velanto.Editor
import Velanto.Ui

Item {
    id: root
    required property MapModules modules

    MapArea { width: parent.width - side.width; height: parent.height; modules: root.modules }
    Panel {
        id: side
        x: parent.width - width; width: 320; height: parent.height; docked: true
        SelectionPanel { id: selection; width: parent.width; height: 500; modules: root.modules }
        MarkerPanel { y: selection.height; width: parent.width; height: parent.height - y; modules: root.modules }
    }
    DialogLayer {}
})";

// The language is chosen first, so that the type names are filled in under it.
PresentPtr OpenInLanguage(bool inTurkish)
{
    InitConfig::SetIsTurkish(inTurkish);
    Static::InitMapMarkerTypeNames();
    return OpenPresentation(true);
}

} // namespace

// Members are built in the order of their declaration: the presentation is open before the modules
// exist, and the modules before the window that is given a pointer to them. The window is
// destroyed first.
MapEditor::MapEditor(bool inTurkish)
    : m_present(OpenInLanguage(inTurkish))
    , Window(Layout, {{"modules", QVariant::fromValue(&m_modules)}})
{
    // The modules and the marker list are refreshed here whenever the active scene changes.
    EventManager::OnSceneChanged.Attach(&m_modules, [this] {
        EditorHaritaModulu::Refresh();
        GostergeModulu::Refresh();
        m_modules.MarkerList()->UpdateView();
    });
    StepFrames(2);
}

ScenePtr MapEditor::Open(std::vector<MarkerPtr> markers)
{
    const ScenePtr scene = AddScene(std::move(markers));
    scene->MapData->ForcedCamera = m_present->StartCam;
    SceneListView::SetActiveScene(scene);
    // The same camera is forced on the scene and jumped to, so the view already stands at its
    // target.
    EditorCamera::Instance()->JumpToTarget(m_present->StartCam);
    StepFrames(2);
    return scene;
}

const std::vector<MarkerPtr>& MapEditor::Markers()
{
    // A reference into the active scene's own list: it shows later edits, and must not outlive the
    // scene.
    return SceneListView::ActiveScene()->MapData->MapMarkers;
}

QPoint MapEditor::PixelOf(Vector2 offset) const
{
    return Harita::ActiveCamera->Project(Ankara + offset).value().toPoint();
}

void MapEditor::ClickMap(Vector2 offset, Qt::KeyboardModifiers held) const
{
    // The wait comes before the click, so clicks in a row need no pause between them.
    StepSeconds(LongerThanDoubleClickSeconds);
    Window.ClickAt(PixelOf(offset), Qt::LeftButton, held);
}

void MapEditor::RightClickMap(Vector2 offset) const
{
    Window.ClickAt(PixelOf(offset), Qt::RightButton);
}

void MapEditor::Draw(const std::vector<Vector2>& offsets) const
{
    // The list must not be empty. Three offsets make one right click and two left clicks.
    RightClickMap(offsets.front());
    for (const Vector2 offset : std::span(offsets).subspan(1))
        ClickMap(offset);
}

MarkerPtr MakePin(Vector2 offset, const QString& name)
{
    return MakeMarker(MarkerType::Point, {offset}, {1, 0, 0, 1}, name);
}

MarkerPtr MakeGroupMarker(std::vector<Vector2> offsets)
{
    const MarkerPtr group = MakeMarker(MarkerType::Point, std::move(offsets));
    group->IsGroupMarker = true;
    return group;
}

} // namespace Dravik::VelantoConnect::Testing
