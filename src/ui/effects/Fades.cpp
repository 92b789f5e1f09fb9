/*
 * Moves an opacity by fixed steps, or a plain value by frame time, towards an end; enabling starts
 * either one over.
 */
#include "ui/effects/Fades.h"

namespace Dravik::VelantoConnect {

void FadeInImage::OnEnable()
{
    m_fadingIn = true;
    if (Target())
        Target()->setOpacity(0);
}

void FadeInImage::FixedUpdate()
{
    constexpr double AlphaPerStep = 0.05;
    QQuickItem* item = Target();
    if (!item)
        return;
    // The test comes before the step, so an end of 0.72 is passed and the fade stops near 0.75.
    if (m_fadingIn && item->opacity() < m_endAlpha)
        item->setOpacity(item->opacity() + AlphaPerStep);
    else if (!m_fadingIn && item->opacity() > m_startAlpha)
        item->setOpacity(item->opacity() - AlphaPerStep);
}

void Dissolver::Update()
{
    const double step = m_speed * FrameLoop::DeltaTime();
    SetValue(std::clamp(m_type == Decrease ? m_value - step : m_value + step, 0.0, 1.0));
}

void Dissolver::SetValue(double value)
{
    // Stored before the signal, so handlers read the new value.
    if (std::exchange(m_value, value) != value)
        emit valueChanged();
}

} // namespace Dravik::VelantoConnect
