#pragma once

#include "map/elements/FavoritePointElement.h"
#include "map/tiles/ZoomScriptableData.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

namespace Dravik::VelantoConnect {

/// Decides which fixed points show. Priority points always do. The others show from a zoom level on, away
/// from the screen's edges, if the scene allows it, and in random turns when there are too many.
class MapFixedPointController : public Behaviour, public Single::PrivateSingletonBase<MapFixedPointController>
{
public:
    /// Takes the user's settings as they are now.
    MapFixedPointController(const MapCamera& camera, const ZoomScriptableData& zoomData);

    static void Add(FavoritePointElement* card);
    static void Remove(FavoritePointElement* card);

    void ForcePlayAnimationOn(FavoritePointElement& card);

private:
    void OnPresenterPlay_EventHandler();
    void OnCameraMovementStart_EventHandler() { Tasks().StopAll(); }
    void OnCameraStopped_EventHandler();
    bool IsInZone(const FavoritePointElement& card) const;
    bool MayShow(const FavoritePointElement& card) const;
    void CheckPlayAnimationOn(FavoritePointElement& card);
    Task<> ShowRandomCorroutine();

    const MapCamera& m_camera;
    const ZoomScriptableData& m_zoomData;
    const int m_minZoomLevelForVisibility;
    /// 0 for no limit.
    const int m_totalShowCount;
    const Ease m_easing;
    const int m_secondsPerTurn;
    std::vector<FavoritePointElement*> m_mapFixedPoints;
    std::vector<FavoritePointElement*> m_onScreenFavoriteElements;
};

} // namespace Dravik::VelantoConnect
