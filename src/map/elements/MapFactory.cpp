/*
 * Builds elements from descriptions, switches them on in sequence and turns them into overlay rows
 * frame by frame. Create either refills the element indexed for a marker or makes one through the
 * table of pairs. Camera events start coroutines that switch elements on, and LateUpdate asks
 * those that are on for rows, which go to one model per view. The element list owns the elements,
 * while the marker index and waiting tasks hold plain pointers to them. A scene change therefore
 * stops the tasks before it erases, and rebuilds the index afterwards.
 */
#include "map/elements/MapFactory.h"

#include "core/state/EventManager.h"
#include "map/elements/FavoritePointElement.h"
#include "map/elements/MapPointElement.h"
#include "map/elements/SimpleElements.h"
#include "model/tree/MapData.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double SecondsBetweenElements = 0.1;
/// More cards of one kind than this would only bury one another, and slow every frame.
constexpr std::size_t MostRowsInView = 400;

template <typename Kind>
std::unique_ptr<MapElement> Make()
{
    return std::make_unique<Kind>();
}

// The match is exact and includes alpha, so two reds that differ only in alpha have separate keys.
std::array<float, 4> KeyOf(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

} // namespace

MapFactory::MapFactory(const MapCamera& camera)
    : Elements{{MapElementType::Point, Make<MapPointElement>},
               {MapElementType::LinePoint, Make<MapLineElement>},
               {MapElementType::Fixed, Make<FavoritePointElement>},
               {MapElementType::Overlay, Make<MapLejantElement>}}
    , m_camera(camera)
    , m_stillDrawing(MapLayer::Points, [this](MapPainter& painter) { Draw(painter, false); })
    , m_movingDrawing(MapLayer::Moving, [this](MapPainter& painter) { Draw(painter, true); })
{
    EventManager::OnCameraTargetInViewport.Attach(this, [this] { Tasks().Run(CreateMapElements()); });
    EventManager::OnCameraMovementStop.Attach(this, [this] { Tasks().Run(ActiveMovementStopElements()); });
    EventManager::OnCameraCloseToMarkers.Attach(this, [this] {
        for (const auto& element : m_mapElements)
            element->OnCameraCloseToMarkers();
    });
    for (OverlayModel& model : m_models)
        model.OnPictureClicked.Attach(this, &MapFactory::ShowPictureOf);
}

void MapFactory::Create(Vector2 position, const MapElementData& data)
{
    // Stops are not looked up here, so one path marker can have many stop labels.
    if (data.MapMarkerData && (data.Type == MapElementType::Point || data.Type == MapElementType::Fixed)) {
        if (const auto live = m_firstElementOfMarker.find(data.MapMarkerData);
            live != m_firstElementOfMarker.end()) {
            live->second->Marker = data.MapMarkerData;
            live->second->SetContext(data);
            return;
        }
    }
    if (data.Type == MapElementType::Overlay && !NeedsLegendRow(data))
        return;

    const auto pair = std::ranges::find(Elements, data.Type, &MapFactoryPair::ElementType);
    if (pair != Elements.end())
        CreateMapElement(position, data, *pair);
}

bool MapFactory::NeedsLegendRow(const MapElementData& data) const
{
    // A description without a marker counts as listed.
    const bool isListed = !data.MapMarkerData || data.MapMarkerData->VisibleInLejant;
    return isListed && !data.Title.isEmpty() && !m_legendColors.contains(KeyOf(data.Color));
}

void MapFactory::CreateMapElement(Vector2 position, const MapElementData& data, const MapFactoryPair& pair)
{
    // The reference is to the element itself and not to its slot, so it holds when the list grows.
    MapElement& element = *m_mapElements.emplace_back(pair.Element());
    element.Marker = data.MapMarkerData;
    element.Target = position;
    element.SetContext(data);
    if (element.Kind.StartActive)
        element.SwitchOn();
    Index(element);
}

void MapFactory::Index(MapElement& element)
{
    if (!element.Marker)
        return;
    // Legend rows stay out of the marker index, or a refill meant for a marker's card could reach
    // its legend row.
    if (element.Kind.View == ElementView::Legend)
        m_legendColors.insert(KeyOf(element.Marker->Color));
    else
        m_firstElementOfMarker.try_emplace(element.Marker, &element);
}

void MapFactory::OnSceneChanged(const MapData& next)
{
    Tasks().StopAll();

    const MarkerSet nextMarkers(next.MapMarkers.begin(), next.MapMarkers.end());
    // A marker in both scenes keeps its card along with its age, so the card does not appear anew.
    // Legend rows, elements of paths and elements without a marker go, unless their kind outlives
    // scenes.
    std::erase_if(m_mapElements, [&nextMarkers](const auto& element) {
        const MarkerPtr& marker = element->Marker;
        const bool mayStay = marker && !element->Kind.CustomContent && marker->MarkerType != MarkerType::Path;
        return element->Kind.DestroyOnTitleChanged && !(mayStay && nextMarkers.contains(marker));
    });

    // The marker index still points at erased elements. Refilling it in list order keeps the
    // earliest element of each marker as the one found.
    m_firstElementOfMarker.clear();
    m_legendColors.clear();
    for (const auto& element : m_mapElements)
        Index(*element);
    m_stillDrawing.Invalidate();
    m_movingDrawing.Invalidate();
}

// Elements go only with a scene change, which stops these tasks first; but the list may grow while they wait.

Task<> MapFactory::CreateMapElements()
{
    // An index survives growth of the list during a wait, where an iterator would not.
    for (std::size_t i = 0; i < m_mapElements.size(); ++i) {
        MapElement* element = m_mapElements[i].get();
        if (element->Kind.StartActive || element->Kind.OnCameraStop)
            continue;
        co_await WaitSeconds(SecondsBetweenElements);
        element->SwitchOn();
    }
}

Task<> MapFactory::ActiveMovementStopElements()
{
    for (std::size_t i = 0; i < m_mapElements.size(); ++i) {
        MapElement* element = m_mapElements[i].get();
        if (!element->Kind.OnCameraStop)
            continue;
        co_await WaitSeconds(SecondsBetweenElements);
        // The delay runs as a task of its own and does not hold up the loop. The third such
        // element, with a delay of 2, appears about 2.3 seconds after the stop.
        Tasks().RunAfter(element->Marker ? element->Marker->Delay : 0, [element] { element->SwitchOn(); });
    }
}

void MapFactory::LateUpdate()
{
    std::array<std::vector<OverlayRow>, ElementViewCount> rows;
    for (const auto& element : m_mapElements) {
        auto& ofItsKind = rows[std::size_t(element->Kind.View)];
        // OnUpdate runs before the limit is checked, so an element beyond it still advances its
        // own state.
        if (auto row = element->IsOn() ? element->OnUpdate(m_camera) : std::nullopt;
            row && ofItsKind.size() < MostRowsInView)
            ofItsKind.push_back(std::move(*row));
    }
    for (std::size_t view = 0; view < rows.size(); ++view)
        m_models[view].Show(rows[view]);
}

void MapFactory::ShowPictureOf(int elementId)
{
    // The id may belong to an element that a scene change has dropped; the click then does
    // nothing.
    const auto element = std::ranges::find(m_mapElements, elementId, &MapElement::Id);
    if (element != m_mapElements.end() && (*element)->PictureFile())
        OnPictureClicked.Raise((*element)->PictureFile());
}

void MapFactory::Draw(MapPainter& painter, bool isMovingLayer) const
{
    for (const auto& element : m_mapElements)
        element->Draw(painter, isMovingLayer);
}

} // namespace Dravik::VelantoConnect
