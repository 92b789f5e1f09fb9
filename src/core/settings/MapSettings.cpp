/*
 * Reads and writes the camera preferences straight from the store, without a cached copy. The two
 * numbers go through a ranged preference, which checks the range when reading and stores a new
 * value as it is given.
 */
#include "core/settings/MapSettings.h"

#include "core/settings/PreferenceKeys.h"
#include "core/settings/RangedPreference.h"

namespace Dravik::VelantoConnect {

namespace {

// The default is 5 seconds. A stored 2 lies below the minimum of 3 and therefore reads as 5, not
// as 3.
constexpr RangedPreference<float> Duration{PreferenceKeys::MaxCameraDuration, 5,
                                           MapSettings::MaxCameraDurationMin,
                                           MapSettings::MaxCameraDurationMax};
constexpr RangedPreference<float> Altitude{
    PreferenceKeys::SinglePinCameraViewAltitude, MapSettings::SinglePinCameraViewAltitudeDefault,
    MapSettings::SinglePinCameraViewAltitudeMin, MapSettings::SinglePinCameraViewAltitudeMax};

} // namespace

float MapSettings::MaxCameraDuration()
{
    return Duration.Get();
}

void MapSettings::SetMaxCameraDuration(float seconds)
{
    Duration.Set(seconds);
}

float MapSettings::SinglePinCameraViewAltitude()
{
    return Altitude.Get();
}

void MapSettings::SetSinglePinCameraViewAltitude(float altitude)
{
    Altitude.Set(altitude);
}

bool MapSettings::CameraRotate()
{
    // The sway is on until the user turns it off.
    return Preferences::GetBool(PreferenceKeys::CameraRotate, true);
}

void MapSettings::SetCameraRotate(bool rotate)
{
    Preferences::SetBool(PreferenceKeys::CameraRotate, rotate);
}

} // namespace Dravik::VelantoConnect
