#pragma once

#include "map/render/MapDrawing.h"
#include "map/render/MapPainter.h"
#include "model/Forward.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// The base of lines, whose width follows the camera's altitude.
class CizgiBase
{
public:
    virtual ~CizgiBase() = default;

    /// Makes it one segment in the record's colour, or without a record in the default marker colour.
    virtual CizgiBase& UpdateLine(Vector2 /*start*/, Vector2 /*end*/, const MapMarkerData* /*record*/)
    {
        return *this;
    }
    /// Sets the colour.
    virtual void rengiGuncelle(Color /*color*/) {}
    /// Shows or hides the selected look.
    virtual void sec_birak(bool /*isSelected*/) {}
    /// Shifts the whole line.
    virtual void Fix(Vector2 /*offset*/) {}
};

/// A line of the editor: the segments of a marker, or the one that follows the pointer while drawing.
class Cizgi : public CizgiBase
{
public:
    explicit Cizgi(MapLayer layer = MapLayer::Moving);

    Cizgi& UpdateLine(Vector2 start, Vector2 end, const MapMarkerData* record) override;
    void rengiGuncelle(Color color) override;
    void sec_birak(bool isSelected) override;
    void Fix(Vector2 offset) override;

    void AddPosition(Vector2 position);
    void RemoveLastPosition();
    int SegmentCount() const { return std::max(int(m_positions.size()) - 1, 0); }

private:
    void OnPositionsChanged();
    void Draw(MapPainter& painter);

    std::vector<Vector2> m_positions;
    std::optional<Outline> m_outline;
    Color m_color;
    bool m_isSelected = false;
    MapDrawing m_drawing;
};

} // namespace Dravik::VelantoConnect
