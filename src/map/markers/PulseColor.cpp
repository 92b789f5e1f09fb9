#include "map/markers/PulseColor.h"

#include "map/render/MapDrawing.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float LeastPulsingAlpha = 0.1f;
constexpr float PulseDepth = 0.3f;

} // namespace

void PulseColor::SetColor(Color color, bool hideOutline)
{
    // The colours carry no alpha of their own: the pulse alone gives the fill its alpha, so that it stays
    // clear until the pulse starts, and its first half fades the fill in.
    const Color tint = color.WithAlpha(0);
    if (tint != m_style.To) {
        // Once the fill shows, one colour fades into the next; before that there is nothing to fade from.
        m_style.From = m_style.PulseStart == AreaStyle::Never ? tint : m_style.To;
        m_style.To = tint;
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
