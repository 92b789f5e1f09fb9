/*
 * Shows a fixed point as a card whose scale and opacity are animated from outside. SetContext
 * registers the element and fills in its look, AnimateTo and HideAtOnce change the two shared
 * values, and OnUpdate copies them into the row for each frame.
 */
#include "map/elements/FavoritePointElement.h"

#include "core/state/Static.h"
#include "core/text/StringExtensions.h"
#include "map/elements/MapFixedPointController.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

namespace {

DFilePtr IconOfFixedPointAt(Vector2 coordinate)
{
    if (!Static::ActivePresent)
        return nullptr;
    for (const POIData& poi : Static::ActivePresent->POIs) {
        if (poi.Equals({.Coordinate = coordinate, .Icon = nullptr}) && IsValid(poi.Icon))
            return poi.Icon;
    }
    return nullptr;
}

} // namespace

FavoritePointElement::FavoritePointElement()
    : MapElement({.View = ElementView::FixedCard, .DestroyOnTitleChanged = false, .StartActive = true})
{}

FavoritePointElement::~FavoritePointElement()
{
    // The tween runs under the owner given to AnimateTo, not under this element, and its callback
    // writes to this element's fields.
    m_animation.Kill();
    MapFixedPointController::Remove(this);
}

void FavoritePointElement::SetContext(const MapElementData& data)
{
    // The context may be set repeatedly, but the element is added only once.
    if (!std::exchange(m_isRegistered, true))
        MapFixedPointController::Add(this);
    ZoomDependent = data.ZoomDependent;
    m_look.Title = StringExtensions::ToUpperLocal(data.Title);
    m_look.Tint = data.Color.ToQColor();
    m_look.IconName = "star";
    LoadPicture(data.Title.isEmpty() ? IconOfFixedPointAt(Target) : nullptr);
}

std::optional<OverlayRow> FavoritePointElement::OnUpdate(const MapCamera& camera)
{
    // At zero opacity there is no row at all.
    auto row = m_opacity > 0 ? MapElement::OnUpdate(camera) : std::nullopt;
    if (row) {
        row->Zoom = m_scale;
        row->Fade = m_opacity;
        row->Age = 1;
    }
    return row;
}

void FavoritePointElement::AnimateTo(double target, double seconds, Ease scaleEase, const QObject* owner)
{
    // The starting values are captured here, so an animation that interrupts another goes on from
    // what is shown at that moment.
    const auto advance = [this, target, scaleEase, scale = m_scale, opacity = m_opacity](double progress) {
        m_scale = std::lerp(scale, target, Eased(scaleEase, progress));
        m_opacity = std::lerp(opacity, target, progress);
    };
    m_animation.Kill();
    // The tween itself stays linear because the callback already eases the scale; opacity keeps
    // the plain progress, 0.5 at half time when going from 0 to 1.
    m_animation = Tween::Progress(owner, seconds, advance).SetEase(Ease::Linear);
}

void FavoritePointElement::HideAtOnce()
{
    // A running tween would otherwise overwrite the zeros at its next step.
    m_animation.Kill();
    m_scale = m_opacity = 0;
}

} // namespace Dravik::VelantoConnect
