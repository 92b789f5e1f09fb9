/*
 * Joins the base map with the presenter's camera rig, map elements, icons and markers, and wires
 * them to the camera, zoom data and pin factory of `MapView`.
 */
#pragma once

#include "map/camera/PresentCamera.h"
#include "map/elements/MapFactory.h"
#include "map/elements/MapFixedPointController.h"
#include "map/elements/MapIconFactory.h"
#include "map/markers/PresenterMarkers.h"
#include "map/view/MapView.h"

namespace Dravik::VelantoConnect {

/// The presenter's map. Screens use it through PresenterMap.qml, which adds the overlays.
class PresenterMapView : public MapView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dravik::VelantoConnect::MapFactory* elements READ Elements CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::OverlayModel* icons READ Icons CONSTANT)

public:
    using MapView::MapView;

    PresentCamera& Rig() { return m_rig; }
    PresenterMarkers& Markers() { return m_markers; }
    MapFactory* Elements() { return &m_factory; }
    // The model is a part of `m_icons`, so it lives as long as the view.
    OverlayModel* Icons() { return &m_icons.Views; }

private:
    PresentCamera m_rig{Camera(), Zone()};
    MapFixedPointController m_fixedPoints{Camera(), Streamer().ZoomData};
    MapFactory m_factory{Camera()};
    MapIconFactory m_icons{Camera(), Streamer().ZoomData};
    // Takes the element and icon factories by name, so it must stay declared below both: members
    // are built in this order.
    PresenterMarkers m_markers{m_factory, GroupPins(), m_icons};
};

} // namespace Dravik::VelantoConnect
