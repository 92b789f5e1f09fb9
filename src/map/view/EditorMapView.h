/*
 * Joins the base map with the editor's camera rig, markers, names and selection box, handing the
 * rig and markers to C++ and the overlay controllers to QML.
 */
#pragma once

#include "map/camera/CameraFunctionController.h"
#include "map/camera/CompassController.h"
#include "map/camera/ZoomButonlari.h"
#include "map/editing/GUISelectionBox.h"
#include "map/editing/MarkerNameDrawer.h"
#include "map/markers/MapMarkersContainer.h"
#include "map/view/MapView.h"

namespace Dravik::VelantoConnect {

/// The editor's map. Screens use it through EditorMap.qml, which adds the overlays.
class EditorMapView : public MapView
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Dravik::VelantoConnect::CompassController* compass READ Compass CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::ZoomButonlari* zoomButtons READ ZoomButtons CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::MarkerNameDrawer* names READ Names CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::GUISelectionBox* selectionBox READ SelectionBox CONSTANT)

public:
    explicit EditorMapView(QQuickItem* parent = nullptr);

    EditorCamera& Rig() { return m_rig; }
    MapMarkersContainer& Markers() { return m_markers; }
    // Points into the view itself, as the next three do: valid while the view lives, and not to be
    // deleted.
    CompassController* Compass() { return &m_compass; }
    ZoomButonlari* ZoomButtons() { return &m_zoomButtons; }
    MarkerNameDrawer* Names() { return &m_names; }
    GUISelectionBox* SelectionBox() { return &m_selectionBox; }

private:
    void UpdateCursor();
    void OfferHelp(QPointF windowPosition, QString& help) const;

    // Must stay above the compass and the zoom buttons, which take it by reference as they are
    // built. `Camera()` and `Zone()` are ready by then, since the `MapView` base is built first.
    EditorCamera m_rig{Camera(), Zone()};
    CameraFunctionController m_markerCountWatch;
    CompassController m_compass{m_rig};
    ZoomButonlari m_zoomButtons{m_rig};
    MapMarkersContainer m_markers{Camera()};
    MarkerNameDrawer m_names{Camera(), Streamer().ZoomData};
    GUISelectionBox m_selectionBox{Camera()};
    bool m_showsMoveCursor = false;
};

} // namespace Dravik::VelantoConnect
