#pragma once

#include "map/camera/MapCamera.h"
#include "map/tiles/ZoomScriptableData.h"
#include "map/view/OverlayModel.h"
#include "model/Forward.h"
#include "platform/loop/Behaviour.h"

namespace Dravik::VelantoConnect {

/// Labels the first named markers in view with their names: the closer the camera, the more of them.
class MarkerNameDrawer : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor's map has one.")
    Q_PROPERTY(Dravik::VelantoConnect::OverlayModel* labels READ Labels CONSTANT)
    Q_PROPERTY(QString counts READ Counts NOTIFY picked)

public:
    /// The number of labels at the lowest and at the highest zoom level.
    static constexpr int LowZoomLevelViewCount = 1;
    static constexpr int HighZoomLevelViewCount = 30;

    MarkerNameDrawer(const MapCamera& camera, const ZoomScriptableData& zoomData);

    OverlayModel* Labels() { return &m_labels; }
    int CurrentMaxViewCount() const { return int(m_visibleMarkers.size()); }
    QString Counts() const;

signals:
    void picked();

private:
    void LateUpdate() override;
    void UpdateVisibleMarkerViews();

    const MapCamera& m_camera;
    const ZoomScriptableData& m_zoomData;
    std::vector<MarkerPtr> m_visibleMarkers;
    int m_frames = 0;
    OverlayModel m_labels;
};

} // namespace Dravik::VelantoConnect
