#include "platform/motion/Ease.h"

#include <QEasingCurve>

#include <algorithm>
#include <array>
#include <vector>

namespace Dravik::VelantoConnect {

namespace {

using Q = QEasingCurve;

// clang-format off
/// In the order of `Ease`. A single flash has no time to swing back, so the last four are plain ramps.
constexpr std::array CurveTypes{
    Q::OutQuad, Q::Linear,
    Q::InSine, Q::OutSine, Q::InOutSine,
    Q::InQuad, Q::OutQuad, Q::InOutQuad,
    Q::InCubic, Q::OutCubic, Q::InOutCubic,
    Q::InQuart, Q::OutQuart, Q::InOutQuart,
    Q::InQuint, Q::OutQuint, Q::InOutQuint,
    Q::InExpo, Q::OutExpo, Q::InOutExpo,
    Q::InCirc, Q::OutCirc, Q::InOutCirc,
    Q::InElastic, Q::OutElastic, Q::InOutElastic,
    Q::InBack, Q::OutBack, Q::InOutBack,
    Q::InBounce, Q::OutBounce, Q::InOutBounce,
    Q::Linear, Q::InQuad, Q::OutQuad, Q::InOutQuad,
};
// clang-format on
static_assert(CurveTypes.size() == static_cast<std::size_t>(Ease::InOutFlash) + 1);

} // namespace

double Eased(Ease ease, double progress)
{
    if (progress <= 0 || progress >= 1)
        return std::clamp(progress, 0.0, 1.0);

    static const std::vector<QEasingCurve> curves(CurveTypes.begin(), CurveTypes.end());
    const auto index = static_cast<std::size_t>(ease);
    return curves[index < curves.size() ? index : 0].valueForProgress(progress);
}

} // namespace Dravik::VelantoConnect
