#pragma once

#include "map/elements/MapElementData.h"
#include "map/markers/CizgiSunum.h"
#include "map/markers/GroupPinFactory.h"
#include "map/markers/MarkerLookup.h"
#include "map/markers/Nokta.h"
#include "model/tree/MapData.h"

#include <QObject>

namespace Dravik::VelantoConnect {

class MapIconFactory;

/// Turns a scene's markers into what the audience sees on the map. It follows no scene change by itself, so
/// a screen that wants the map to stand still simply does not call it.
class PresenterMarkers : public QObject, public Single::SingletonBase<PresenterMarkers>
{
public:
    PresenterMarkers(MapFactory& mapFactory, GroupPinFactory& pinFactory, MapIconFactory& iconFactory);

    /// Gives each fixed point its card, which stays through all scenes.
    void DrawPOIs(const std::vector<POIData>& pois);
    /// Drops what the scene before needed, then draws this one. Lines, areas and cards that both have stay.
    /// The cards appear with the camera flight that the caller starts next.
    void ShowScene(const MapData& scene);

    const MarkerMap<CizgiSunumMapMarkerDataPair>& CreatedCizgiSunum() const { return m_lines; }

private:
    void RemoveMarkers(const MapData& next);
    void LoadPoint(const MarkerPtr& marker);
    void LoadLine(const MarkerPtr& marker);
    void CreateElement(const MarkerPtr& marker, MapElementType type);

    MapFactory& m_mapFactory;
    GroupPinFactory& m_pinFactory;
    MapIconFactory& m_iconFactory;
    MarkerMap<CizgiSunumMapMarkerDataPair> m_lines;
    std::vector<std::unique_ptr<Nokta>> m_points;
    MapDrawing m_pointDrawing;
    MapDrawing m_ringDrawing;
};

} // namespace Dravik::VelantoConnect
