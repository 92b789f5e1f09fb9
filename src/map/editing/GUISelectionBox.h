#pragma once

#include "map/camera/MapCamera.h"
#include "model/Forward.h"
#include "platform/loop/Behaviour.h"

#include <QQmlEngine>

#include <unordered_set>

namespace Dravik::VelantoConnect {

/// Selects the markers in a rectangle that is dragged with Left Shift held. Those in it that were selected
/// before are deselected when the button is released.
class GUISelectionBox : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor's map has one.")
    Q_PROPERTY(bool selecting MEMBER m_isSelecting NOTIFY changed)
    Q_PROPERTY(QRectF area MEMBER m_area NOTIFY changed)

public:
    explicit GUISelectionBox(const MapCamera& camera);

signals:
    void changed();

private:
    void Update() override;
    void Begin();
    void Follow(const MapData& scene);
    void End();
    void SelectWhatIsInside(const MapData& scene) const;
    void DeselectWhatWasSelected() const;
    bool IsWithinSelectionBounds(const MapMarkerData& marker) const;

    const MapCamera& m_camera;
    bool m_isSelecting = false;
    QPointF m_initialMousePosition;
    /// In viewport pixels.
    QRectF m_area;
    std::unordered_set<MarkerPtr> m_currentActiveMarkers;
};

} // namespace Dravik::VelantoConnect
