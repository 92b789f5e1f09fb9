#include "map/markers/PulseColor.h"

#include "map/render/MapDrawing.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float LeastPulsingAlpha = 0.1f;
constexpr float PulseDepth = 0.3f;

} // namespace

void PulseColor::SetColor(Color color, bool hideOutline)
{
    if (color != m_style.To) {
        m_style.From = m_style.To == Color::Clear() ? color.WithAlpha(0) : m_style.To;
        m_style.To = color;
        m_style.FadeStart = MapDrawing::Clock();
    }

    const bool isSteady = color.a < LeastPulsingAlpha || hideOutline;
    m_style.BeginAlpha = isSteady ? color.a : std::clamp(color.a - PulseDepth, 0.0f, 1.0f);
    m_style.EndAlpha = isSteady ? color.a : std::clamp(m_style.BeginAlpha + PulseDepth, 0.0f, 1.0f);
}

void PulseColor::OnColorSet()
{
    m_style.PulseStart = std::min(m_style.PulseStart, MapDrawing::Clock());
}

} // namespace Dravik::VelantoConnect
