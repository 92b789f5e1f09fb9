#pragma once

#include "core/state/UploadStatus.h"
#include "platform/loop/Event.h"

namespace Dravik::VelantoConnect {

/// The `order` of those `OnSceneChanged` handlers that depend on one another. All others take the default.
struct SceneChangedOrder
{
    /// The sequence's index, so that every later handler sees the new position.
    static constexpr int Sequence = -300;
    /// Drops the labels and points of the scene that is left.
    static constexpr int DropOldScene = -200;
    /// Turns the compass, before the scene's own flight sets the heading.
    static constexpr int Compass = -100;
    /// Draws the new scene and starts its flight.
    static constexpr int DrawScene = 0;
};

/// The hub through which the layers tell each other about changes without knowing each other.
///
/// A scene switch raises `OnSceneChangeStarted`, `OnGroupChanged` (for a scene of another group),
/// `OnSceneMapTypeChanged` (for another base map), `OnSceneChanged` and `OnSceneChangeEnded`, in that order.
struct EventManager
{
    /// With whether the data server is reachable.
    static inline Event<bool> OnDataServerConnectionChanged;

    static inline Event<> OnSceneChanged;
    static inline Event<> OnSceneChangeStarted;
    static inline Event<> OnSceneChangeEnded;
    static inline Event<> OnSceneMapTypeChanged;
    static inline Event<> OnGroupChanged;
    /// With the active scene's marker count.
    static inline Event<int> OnMapMarkerCountChanged;

    static inline Event<> OnPresentSaveRequired;
    static inline Event<> OnPresentSavedToCache;
    /// A text card or a chart was edited.
    static inline Event<> OnSaveRequiredOperation;
    static inline Event<> OnPresenterPlay;

    static inline Event<> OnCameraMovementStart;
    /// Once in a flight, when its target first lies in the view.
    static inline Event<> OnCameraTargetInViewport;
    /// Once in a flight, past nine tenths of it.
    static inline Event<> OnCameraCloseToMarkers;
    static inline Event<> OnCameraMovementStop;
    /// With the markers' scale ratio.
    static inline Event<float> OnAltitudeChanged;

    static inline Event<UploadStatus> OnFileUploadStatusChanged;
    static inline Event<> OnFileUploadStopped;

    /// With the id of the presentation whose cached tiles were dropped, or are now complete.
    static inline Event<int> OnRescanRequired;
    static inline Event<int> OnScanCompleted;
};

} // namespace Dravik::VelantoConnect
