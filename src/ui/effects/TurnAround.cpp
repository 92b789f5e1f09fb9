/*
 * Turns by elapsed time, so the speed does not depend on the frame rate, and can grow the item on
 * enabling.
 */
#include "ui/effects/TurnAround.h"

#include <cmath>

namespace Dravik::VelantoConnect {

namespace {

constexpr double DegreesPerSecond = 100;
constexpr double GrowSeconds = 0.5;

} // namespace

void TurnAround::OnEnable()
{
    QQuickItem* item = Target();
    if (!m_growIn || !item)
        return;
    // A growth cut short would leave a partial scale to be read as the full size below.
    m_growth.Complete();
    m_growth =
        Tween::To(item, 0.0, item->scale(), GrowSeconds, [item](double scale) { item->setScale(scale); });
    item->setScale(0);
}

void TurnAround::Update()
{
    m_angle = std::fmod(m_angle + m_speed * DegreesPerSecond * FrameLoop::DeltaTime(), 360);
    emit turned();
}

} // namespace Dravik::VelantoConnect
