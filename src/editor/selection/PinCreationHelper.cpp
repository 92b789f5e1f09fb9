/*
 * Runs the life of the single panel that can stand beside a marker. CreateHelperView replaces
 * whatever panel is open, Update watches for a click or key that dismisses it, and LateUpdate
 * projects the marker onto the viewport and reports when it has moved. The panel also closes on an
 * editing event once its marker is no longer the sole selection. Each way of closing it goes
 * through ClearDestroy.
 */
#include "editor/selection/PinCreationHelper.h"

#include "core/state/Static.h"
#include "map/camera/MapCamera.h"
#include "platform/input/Input.h"
#include "storage/editing/MarkerEditing.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double DismissingClickPixels = 5;

bool IsOnlySelection(const MarkerPtr& marker)
{
    const auto& selection = Static::ActiveMapMarkerSelections();
    return selection.size() == 1 && selection.front() == marker;
}

} // namespace

PinCreationHelper::PinCreationHelper(SelectionPropertyDrawer& propertyDrawer)
    : m_propertyDrawer(propertyDrawer)
{
    // Ahead of the inspector, so that an unfinished edit does not reach the fields of another marker.
    constexpr int BeforeInspector = -1;
    MarkerEditingEvents::OnPanelOutdated.Attach(
        this,
        [this] {
            if (m_currentView && !IsOnlySelection(m_currentView->Marker()))
                ClearDestroy();
        },
        BeforeInspector);
}

void PinCreationHelper::CreateHelperView(const MarkerPtr& markerData)
{
    // The old panel goes even if the new marker is then refused, so no panel of an earlier marker
    // stays behind.
    ClearDestroy();
    if (!IsOnlySelection(markerData))
        return;
    m_currentView = new PinCreationHelperView(m_propertyDrawer, markerData);
    m_currentView->setParent(this);
    emit viewChanged();
}

void PinCreationHelper::Update()
{
    // A click that closes one of the panel's windows leaves the panel open.
    const bool isOnTop = InspectWindow::TotalWindowCount() == 0;
    // The press is reported before IsDismissed asks about a click, and also while no panel is
    // open.
    m_clicks.WatchPress(isOnTop);
    if (m_currentView && isOnTop && IsDismissed())
        ClearDestroy();
}

void PinCreationHelper::LateUpdate()
{
    if (!m_currentView || !Harita::ActiveCamera)
        return;
    const auto position = Harita::ActiveCamera->Project(m_currentView->Marker()->Coordinates.front());
    // The exchange stores the new position and compares the old one with it, so a marker at rest
    // emits nothing. If the projection gives no position, the last one stays.
    if (position && std::exchange(m_markerPosition, *position) != *position)
        emit moved();
}

bool PinCreationHelper::IsDismissed() const
{
    // For a click the pointer's place alone decides, and Return is not looked at in that frame.
    if (m_clicks.IsClick(DismissingClickPixels) || Input::GetMouseButtonDown(MouseButton::Right))
        return !m_currentView->IsPointerInside();
    return Input::GetKeyDown(KeyCode::Return);
}

void PinCreationHelper::ClearDestroy()
{
    // The member is null before Clear runs, so a nested call set off by Clear finds no panel and
    // returns at once.
    PinCreationHelperView* view = std::exchange(m_currentView, nullptr);
    if (!view)
        return;
    view->Clear();
    view->deleteLater();
    emit viewChanged();
}

} // namespace Dravik::VelantoConnect
