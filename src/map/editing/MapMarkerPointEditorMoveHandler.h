#pragma once

#include "map/editing/DragHandle.h"
#include "map/render/MapDrawing.h"

#include <QObject>

namespace Dravik::VelantoConnect {

class Nokta;

/// The handle with which the user drags a point to another place. Dropping it stores the new coordinate.
class MapMarkerPointEditorMoveHandler : public QObject
{
public:
    explicit MapMarkerPointEditorMoveHandler(Nokta& point);
    ~MapMarkerPointEditorMoveHandler() override;

private:
    void Update();
    void SetEntered(bool entered);
    void Drop();
    void Draw(MapPainter& painter) const;

    Nokta& m_point;
    bool m_entered = false;
    DragHandle m_drag;
    MapDrawing m_drawing;
};

} // namespace Dravik::VelantoConnect
