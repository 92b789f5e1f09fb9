#pragma once

#include "map/elements/MapElement.h"
#include "platform/motion/Tween.h"

namespace Dravik::VelantoConnect {

/// The card of a fixed point. `MapFixedPointController` decides when it shows.
class FavoritePointElement : public MapElement
{
public:
    FavoritePointElement();
    ~FavoritePointElement() override;

    bool ZoomDependent = false;
    /// Whether it lay inside the screen's zone when the camera last stopped.
    bool Shown = false;

    void SetContext(const MapElementData& data) override;
    std::optional<OverlayRow> OnUpdate(const MapCamera& camera) override;

    double Opacity() const { return m_opacity; }
    /// Takes its size and opacity to `target`, 0 or 1, in place of any change that is under way.
    void AnimateTo(double target, double seconds, Ease scaleEase, const QObject* owner);
    void HideAtOnce();

private:
    bool m_isRegistered = false;
    double m_scale = 0;
    double m_opacity = 0;
    Tween m_animation;
};

} // namespace Dravik::VelantoConnect
