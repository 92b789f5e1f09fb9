#pragma once

namespace Dravik::VelantoConnect {

/// Automatic size: the unit in which markers are measured so that they keep their size on screen.
///
/// The shaders apply it to every marker in every frame, so nothing needs to be resized.
class OtomatikBoyut
{
public:
    /// The unit in map units, as of the last `boyutuYenile`; 0 before there was a camera.
    static inline float MarkerScaleRatio = 0;

    /// The unit under a camera at that altitude.
    static float RatioAt(double altitude);
    /// Renews `MarkerScaleRatio` for the active camera, and announces a change.
    static void boyutuYenile();
    /// Multiplies the user's marker size, within its limits.
    static void degistir_gosterge_boyutu(float factor);

    static float UserMarkerScaleRatio();
    static void SetUserMarkerScaleRatio(float ratio);
};

} // namespace Dravik::VelantoConnect
