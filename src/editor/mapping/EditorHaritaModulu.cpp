#include "editor/mapping/EditorHaritaModulu.h"

#include "core/files/MapCacheData.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "editor/commands/EditRights.h"
#include "editor/commands/FixedPoints.h"
#include "editor/commands/MarkerCommands.h"
#include "editor/commands/MarkerNames.h"
#include "editor/commands/MarkerSelection.h"
#include "editor/toolbox/ToolBoxBehaviour.h"
#include "editor/toolbox/tools/PlacingTools.h"
#include "editor/toolbox/tools/SelectionTools.h"
#include "map/markers/GroupPinFactory.h"
#include "map/markers/MapMarkersContainer.h"
#include "map/markers/OtomatikBoyut.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "storage/editing/MarkerEditing.h"
#include "storage/editing/TreeEditing.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float SmallerMarkersFactor = 0.9f;
constexpr float LargerMarkersFactor = 1.1f;

void RemoveSceneMarkers()
{
    GroupPinFactory::Instance()->DestroyPins();
    for (MapMarker* marker : MapMarkersContainer::Instance()->SpawnedMapMarkers())
        marker->Delete();
}

/// Draws the scene's markers.
void BasliktakiGostergeleriYukle(const SceneData& scene)
{
    for (const MarkerType type : {MarkerType::Path, MarkerType::Point, MarkerType::Polygon}) {
        for (const MarkerPtr& marker : scene.MapData->MapMarkers) {
            if (marker->MarkerType != type)
                continue;
            if (type == MarkerType::Point && marker->IsGroupMarker)
                GroupPinFactory::Instance()->CreateEntityFromMapMarker(*marker);
            else
                MapMarkersContainer::Instance()->Spawn(marker);
        }
    }
}

template <typename Tool>
bool IsActiveTool()
{
    const ToolBoxBehaviour* toolbox = ToolBoxBehaviour::Instance();
    return toolbox && dynamic_cast<const Tool*>(toolbox->ActiveTool());
}

/// Whether the mouse is the map's: the other tools handle clicks themselves.
bool fareSerbestmi()
{
    return (IsActiveTool<MagicTool>() || IsActiveTool<CursorSelectionTool>() || IsActiveTool<LineTool>())
           && MapInput::IsRaycastResultEmpty();
}

} // namespace

EditorHaritaModulu::EditorHaritaModulu()
{
    MarkerEditingEvents::OnDeselectAllRequired.Attach(this, MarkerSelection::DeselectAll);
    MarkerEditingEvents::OnCachedTilesOutdated.Attach(
        this, [](int presentId) { MapCacheData::Get().RemoveCachedPresentationID(presentId); });
}

EditorHaritaModulu::~EditorHaritaModulu()
{
    // The records outlive the screen.
    MarkerSelection::Clear();
}

void EditorHaritaModulu::Sabit_Pinleri_Cizdir()
{
    FixedPoints::DrawAll();
}

std::vector<MapMarker*> EditorHaritaModulu::ActivePOIs()
{
    const MapMarkersContainer* markers = MapMarkersContainer::Instance();
    return markers ? markers->FixedPointMarkers() : std::vector<MapMarker*>();
}

void EditorHaritaModulu::StartScanIfAsked()
{
    if (!std::exchange(Static::ScanMapOnStart, false))
        return;
    // The scan leaves the editor, however it ends.
    m_isBusy = true;
    m_tileScanner.StartCompleteScan();
}

void EditorHaritaModulu::onRefresh()
{
    if (!MapMarkersContainer::Instance())
        return;

    MarkerSelection::Clear();
    MarkerEditingEvents::OnPanelOutdated.Raise();
    m_drawing.Cancel();
    RemoveSceneMarkers();

    const ScenePtr scene = SceneListView::ActiveScene();
    m_isSceneShown = scene != nullptr;
    if (scene) {
        BasliktakiGostergeleriYukle(*scene);
        OtomatikBoyut::boyutuYenile();
    }
    m_cameras.ShowScene();
}

void EditorHaritaModulu::Update()
{
    if (m_isBusy)
        return;
    if (m_isSceneShown)
        m_drawing.cizimGuncelle({.IsMouseFree = fareSerbestmi(), .MayEndAsPoint = !IsActiveTool<LineTool>()});
    if (MapInput::IsKeyboardCanBeUsed() && MapInput::IsInputFree())
        HandleKeyboardControllers();
}

void EditorHaritaModulu::HandleKeyboardControllers()
{
    const bool withControl = Input::GetKey(KeyCode::LeftControl);
    if (withControl && Input::MouseScroll() > 0)
        tiklandi_arti_gosterge_boyutu();
    else if (withControl && Input::MouseScroll() < 0)
        tiklandi_eksi_gosterge_boyutu();
    if (!SceneListView::ActiveScene() || !Input::AnyKeyDown())
        return;

    const struct
    {
        bool WithControl;
        KeyCode Key;
        Action Command;
    } shortcuts[] = {
        {true, KeyCode::A, MarkerSelection::tumunu_sec},
        {true, KeyCode::C, MarkerCommands::kopyala},
        {true, KeyCode::X, MarkerCommands::CutSelected},
        {true, KeyCode::V, MarkerCommands::yapistir},
        {true, KeyCode::D, [this] { duplicate(); }},
        {false, KeyCode::F, MarkerSelection::moveCameraToSelectedMarker},
        {false, KeyCode::F2, [this] { adlandir(); }},
        {false, KeyCode::Delete, MarkerCommands::sil},
        {false, KeyCode::Escape, MarkerSelection::DeselectAll},
    };
    for (const auto& shortcut : shortcuts) {
        if (shortcut.WithControl == withControl && Input::GetKeyDown(shortcut.Key))
            return shortcut.Command();
    }
}

void EditorHaritaModulu::adlandir()
{
    const QPointer self = this;
    m_isBusy = MarkerNames::Ask(
        MarkerSelection::All(),
        [self](const QString& name) {
            if (self)
                self->onaylandi_adlandir(name);
        },
        [self] {
            if (self)
                self->m_isBusy = false;
        });
}

void EditorHaritaModulu::onaylandi_adlandir(const QString& name)
{
    m_isBusy = false;
    MarkerNames::Rename(MarkerSelection::All(), name);
    MarkerEditingEvents::OnPanelOutdated.Raise();
}

void EditorHaritaModulu::duplicate()
{
    if (SceneToEdit())
        Tasks().Run(DuplicateAtEndOfFrame());
}

Task<> EditorHaritaModulu::DuplicateAtEndOfFrame()
{
    co_await EndOfFrame();
    MarkerCommands::DuplicateSelected();
}

void EditorHaritaModulu::tiklandi_eksi_gosterge_boyutu()
{
    OtomatikBoyut::degistir_gosterge_boyutu(SmallerMarkersFactor);
}

void EditorHaritaModulu::tiklandi_arti_gosterge_boyutu()
{
    OtomatikBoyut::degistir_gosterge_boyutu(LargerMarkersFactor);
}

bool EditorHaritaModulu::CanDrawPinAtCursorPosition()
{
    // In this order, or every click on a panel would be refused with a toast.
    return MapInput::IsRaycastResultEmpty() && SceneToEdit();
}

MapMarker& EditorHaritaModulu::DrawPinAtCursorPosition(MarkerPtr record)
{
    m_drawing.Cancel();
    record->Coordinates = {MapInput::CastRay().value_or(Vector2{})};
    return MarkerCommands::AppendAndDraw(SceneListView::ActiveScene(), std::move(record));
}

void EditorHaritaModulu::OnPinCreated(MapMarker& marker)
{
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the record must outlive the map object.
    const MarkerPtr record = marker.Record();
    SaveActiveScene();
    tiklandi(record);
    if (record->IsShapeElement || record->IsTextElement)
        OnElementPlaced.Raise(record);
}

void EditorHaritaModulu::ClearSelections()
{
    MarkerSelection::DeselectAll();
}

bool EditorHaritaModulu::CanSelect() const
{
    return MapInput::IsKeyboardCanBeUsed() && !MapMarkersContainer::BlockSelection;
}

ISelectable* EditorHaritaModulu::FindSelectableAtCursorPosition() const
{
    const Nokta* point = CanSelect() ? MapInput::PointUnderPointer() : nullptr;
    return point ? point->Marker() : nullptr;
}

ISelectable* EditorHaritaModulu::FindSelectableAtNearCursorPosition() const
{
    if (ISelectable* underCursor = FindSelectableAtCursorPosition())
        return underCursor;
    const Nokta* point = CanSelect() ? MapInput::enYakinNoktayiBul() : nullptr;
    return point ? point->Marker() : nullptr;
}

bool EditorHaritaModulu::TryLeavingSelection()
{
    if (m_drawing.IsSnapped() || !CanDrawPinAtCursorPosition())
        return false;
    ClearSelections();
    return true;
}

} // namespace Dravik::VelantoConnect
