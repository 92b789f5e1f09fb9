/*
 * Shows a scene's markers in the presenter and decides what survives a change of scene. ShowScene
 * first clears out the previous scene: points and group pins go, while lines that the next scene
 * also shows stay and are updated in place. Two camera events start the line pulses and the point
 * rings, and two drawings paint the points and their rings on separate layers.
 */
#include "map/markers/PresenterMarkers.h"

#include "core/state/EventManager.h"
#include "map/elements/MapFactory.h"
#include "map/elements/MapIconFactory.h"

namespace Dravik::VelantoConnect {

PresenterMarkers::PresenterMarkers(MapFactory& mapFactory, GroupPinFactory& pinFactory,
                                   MapIconFactory& iconFactory)
    : m_mapFactory(mapFactory)
    , m_pinFactory(pinFactory)
    , m_iconFactory(iconFactory)
    , m_pointDrawing(MapLayer::Points,
                     [this](MapPainter& painter) {
                         for (const auto& point : m_points)
                             point->Draw(painter);
                     })
    , m_ringDrawing(MapLayer::Moving, [this](MapPainter& painter) {
        for (const auto& point : m_points)
            point->DrawOutlines(painter);
    })
{
    EventManager::OnCameraTargetInViewport.Attach(this, [this] {
        for (const auto& [marker, entry] : m_lines)
            entry.CizgiSunum->StartPulse();
    });
    EventManager::OnCameraMovementStop.Attach(this, [this] {
        for (const auto& point : m_points)
            point->CreateOutlines();
    });
}

void PresenterMarkers::DrawPOIs(const std::vector<POIData>& pois)
{
    for (const POIData& poi : pois) {
        const MarkerPtr marker = MapMarkerData::ConvertToMapMarkerData(poi);
        m_mapFactory.Create(poi.Coordinate,
                            {marker, poi.Name, MapElementType::Fixed, Color::Black(), !poi.IsPrior});
    }
}

void PresenterMarkers::ShowScene(const MapData& scene)
{
    RemoveMarkers(scene);
    m_iconFactory.Show(scene.MapIcons);

    for (const MarkerPtr& marker : scene.MapMarkers) {
        // The first coordinate is read further on without a check for an empty list, so such a
        // marker must be left out here.
        if (marker->Coordinates.empty())
            continue;
        if (marker->MarkerType == MarkerType::Point)
            LoadPoint(marker);
        else if (marker->MarkerType == MarkerType::Path || marker->MarkerType == MarkerType::Polygon)
            LoadLine(marker);
    }
}

void PresenterMarkers::RemoveMarkers(const MapData& next)
{
    m_mapFactory.OnSceneChanged(next);
    m_pinFactory.DestroyPins();
    m_points.clear();

    // The set compares records as Equals does, so a line survives when the next scene has an equal
    // visible one, even if that is another object. A hidden line is dropped here and begun anew by
    // LoadLine.
    MarkerSet visible;
    for (const MarkerPtr& marker : next.MapMarkers) {
        if (marker->IsVisible && marker->MarkerType != MarkerType::Point)
            visible.insert(marker);
    }
    std::erase_if(m_lines, [&visible](const auto& entry) { return !visible.contains(entry.first); });
}

void PresenterMarkers::LoadPoint(const MarkerPtr& marker)
{
    if (marker->IsGroupMarker) {
        m_pinFactory.CreateEntityFromMapMarker(*marker);
        CreateElement(marker, MapElementType::Overlay);
    } else {
        m_points.push_back(Nokta::PresentationInitialize(marker));
        CreateElement(marker, MapElementType::Point);
    }
}

void PresenterMarkers::LoadLine(const MarkerPtr& marker)
{
    if (marker->IsVisible)
        CreateElement(marker, MapElementType::Overlay);

    // Finds the kept line or adds an empty entry. A kept entry still has its old record as key, so
    // Data is set to the new one.
    CizgiSunumMapMarkerDataPair& entry = m_lines[marker];
    entry.Data = marker;
    if (!entry.CizgiSunum) {
        entry.CizgiSunum = std::make_unique<CizgiSunum>();
        entry.CizgiSunum->Begin(marker, m_mapFactory);
        return;
    }

    // Kept from before: it takes the new colours, path and visibility without a second Begin.
    CizgiSunum& line = *entry.CizgiSunum;
    line.SetColor(marker->Color, marker->DynamicPath);
    line.SetColor(marker->Color, marker->OutlineColor, marker->HideOutline);
    line.SetPaths(marker);
    line.SetVisibility(marker->IsVisible);
}

void PresenterMarkers::CreateElement(const MarkerPtr& marker, MapElementType type)
{
    m_mapFactory.Create(marker->Coordinates.front(), {marker, marker->Name, type, marker->Color, false});
}

} // namespace Dravik::VelantoConnect
