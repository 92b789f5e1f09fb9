/*
 * Turns the camera's altitude and the user's stored size preference into the length of one marker
 * unit on the map. The length grows in step with the altitude, which keeps markers the same size
 * on screen. After either input changes, boyutuYenile has to run to store and announce the new
 * ratio.
 */
#include "map/markers/OtomatikBoyut.h"

#include "core/settings/PreferenceKeys.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "map/camera/MapCamera.h"
#include "model/DCache.h"
#include "platform/system/Preferences.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float DefaultMarkerSize = 4.75f;
constexpr float SmallestMarkerSize = 1.5f;
constexpr float LargestMarkerSize = 10;
constexpr double RatioPerAltitude = 0.0044;

} // namespace

float OtomatikBoyut::RatioAt(double altitude)
{
    // At altitude 1000 and the default size, a unit is 1000 * 0.0044 * 4.75 = 20.9 map units.
    return float(altitude * RatioPerAltitude * UserMarkerScaleRatio());
}

void OtomatikBoyut::boyutuYenile()
{
    const bool isReturningFromPreview = Static::IsEditor && !DCache::FromPreviewReturn.IsZero();
    if (isReturningFromPreview || !Harita::ActiveCamera)
        return;

    const float ratio = RatioAt(Harita::ActiveCamera->Altitude);
    // Stores the ratio first, so listeners already read the new one; an unchanged ratio raises
    // nothing.
    if (std::exchange(MarkerScaleRatio, ratio) != ratio)
        EventManager::OnAltitudeChanged.Raise(ratio);
}

void OtomatikBoyut::degistir_gosterge_boyutu(float factor)
{
    SetUserMarkerScaleRatio(
        std::clamp(UserMarkerScaleRatio() * factor, SmallestMarkerSize, LargestMarkerSize));
    boyutuYenile();
}

float OtomatikBoyut::UserMarkerScaleRatio()
{
    return Preferences::GetFloat(PreferenceKeys::MarkerScale, DefaultMarkerSize);
}

void OtomatikBoyut::SetUserMarkerScaleRatio(float ratio)
{
    Preferences::SetFloat(PreferenceKeys::MarkerScale, ratio);
}

} // namespace Dravik::VelantoConnect
