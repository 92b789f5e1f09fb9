#pragma once

#include "editor/mapping/MapInput.h"
#include "editor/selection/PinCreationHelperView.h"
#include "platform/loop/Behaviour.h"

namespace Dravik::VelantoConnect {

/// Opens the pin creation panel, keeps it with its marker, and closes it again.
class PinCreationHelper : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(Dravik::VelantoConnect::Visual* view READ CurrentView NOTIFY viewChanged)
    Q_PROPERTY(QPointF markerPosition MEMBER m_markerPosition NOTIFY moved)
    Q_PROPERTY(double distance READ Distance CONSTANT)

public:
    /// How far from its marker the panel stands, in pixels.
    static constexpr double YDistance = 125;

    explicit PinCreationHelper(SelectionPropertyDrawer& propertyDrawer);

    /// Opens nothing unless the marker is all that is selected.
    void CreateHelperView(const MarkerPtr& markerData);
    /// Null while the panel is closed.
    PinCreationHelperView* CurrentView() const { return m_currentView; }
    double Distance() const { return YDistance; }

signals:
    void viewChanged();
    void moved();

private:
    void Update() override;
    void LateUpdate() override;
    bool IsDismissed() const;
    void ClearDestroy();

    SelectionPropertyDrawer& m_propertyDrawer;
    PinCreationHelperView* m_currentView = nullptr;
    /// On the map's viewport.
    QPointF m_markerPosition;
    ClickDetector m_clicks;
};

} // namespace Dravik::VelantoConnect
