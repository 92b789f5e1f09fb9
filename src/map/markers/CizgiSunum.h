#pragma once

#include "map/markers/Cizgi.h"
#include "map/markers/PulseColor.h"

namespace Dravik::VelantoConnect {

class MapFactory;

/// A line of the presenter: a path with its shadow, arrows and stop labels, or a polygon's outline and fill.
class CizgiSunum : public CizgiBase
{
public:
    /// Comes before all else.
    void Begin(MarkerPtr record, MapFactory& mapFactory);
    /// Makes the labels of the record's stops. A hidden path gets none.
    void SetPaths(const MarkerPtr& record);
    /// With an `actionLine`, white arrows travel along a path.
    void SetColor(Color color, bool actionLine);
    void SetColor(Color color, Color outlineColor, bool hideOutline);
    void SetVisibility(bool isVisible);
    /// Lets a polygon's fill pulse.
    void StartPulse();

private:
    void Draw(MapPainter& painter) const;

    MapFactory* m_mapFactory = nullptr;
    bool m_isPolygon = false;
    Outline m_linePositions;
    Color m_lineColor;
    Color m_outlineColor;
    PulseColor m_fill;
    bool m_hasArrows = false;
    bool m_hidesOutline = false;
    bool m_isVisible = true;
    std::optional<MapDrawing> m_drawing;
};

/// An entry of the presenter's register of lines.
struct CizgiSunumMapMarkerDataPair
{
    /// The next entry's id; none is used twice in a run.
    static inline int Id = 0;

    MarkerPtr Data;
    std::unique_ptr<VelantoConnect::CizgiSunum> CizgiSunum;
    int id = Id++;
};

} // namespace Dravik::VelantoConnect
